#pragma once

#include "content/master/HomeTables.h"

#include <string>

namespace Sorvanta {

/// One music track, and whether the player could play it when the record was made.
class BgmData {
public:
    BgmData() = default;
    explicit BgmData(int bgmId);

    /// Null without a released row.
    const Excel::BgmMaster::Param* Master() const { return master; }
    int Id() const;
    const std::string& Name() const;
    bool IsUnlocked() const { return isUnlocked; }

private:
    const Excel::BgmMaster::Param* master = nullptr;
    bool isUnlocked = false;
};

} // namespace Sorvanta
