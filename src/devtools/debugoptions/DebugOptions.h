#pragma once

#include "core/base/SingletonClass.h"
#include "platform/console/ConsolePage.h"

namespace Sorvanta {

/// What the debug console can do to the real game. It keeps no state of its own.
class DebugOptions : public SingletonClass<DebugOptions> {
public:
    static constexpr const char* generalCategory = "General";
    static constexpr const char* debugCategory = "Debug";
    static constexpr const char* specCategory = "Spec";
    static constexpr const char* dataCategory = "Data";
    static constexpr const char* performanceCheckCategory = "■パフォーマンスチェック用■";

    static DebugOptions& Current() { return Instance(); }

    /// Its members as the console lists them.
    ConsolePage Page();

    float TimeScale() const;
    void SetTimeScale(float scale);
    void ShowBanner();
    void HideBanner();

    // These end a cool-down now. The deadline reaches the files with the next save of any kind.
    void SetBackupValid();
    void SetFreeGachaValid();
    void SetFreeSkipTicketValid();
    void SetHomeRewardValid();

    // These hold until the process ends, and leave the saved settings alone.
    void SetUnReleasedMasterDataAvailable();
    void SetUnReleasedMasterDataUnavailable();
    void SetHighFPS();
    void SetLowFPS();
    void SetHighResolution();
    void SetLowResolution();

    // These go through the rows that the master data shows, and then save.
    void GetAllItems();
    /// Leaves the missions open, and earlier clears as they are.
    void ClearAllQuests();
    /// Leaves the rewards unclaimed.
    void ClearAllAchievement();
    /// One copy of each card that is not owned, whatever the limit.
    void GetManySpells();
};

} // namespace Sorvanta
