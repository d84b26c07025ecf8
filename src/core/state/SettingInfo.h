#pragma once

#include "core/base/Namespaces.h"
#include "platform/storage/DescribeJson.h"

namespace CommonLibrary {

/// The player's saved settings. The settings popups write the fields directly.
struct SettingInfo {
    /// The defaults of a first start, which depend on the graphics device.
    SettingInfo();

    bool isHighFrameRate = false;
    bool isHighScreenResolution = false;
    bool isHighGraphicMode = false;
    float bgmVolume = 0.5f;
    float seVolume = 0.5f;
    float voiceVolume = 0.5f;
    bool isAlwaysReadScenario = false;
    /// Cards of this rarity or lower are sold on receipt; 0 is off.
    int spellAutoDisposeRarity = 0;

    bool IsSpellAutoDisposeValid() const { return spellAutoDisposeRarity > 0; }
    /// Steps to the next rarity, and from the highest back to off.
    void ShiftSpellAutoDisposeRarity();

    bool operator==(const SettingInfo&) const = default;
    static void Describe(JsonFields<SettingInfo>& fields);
};

/// The order of the list of cards to sell.
enum class SpellSortType { IdAsc = 1, RarityAsc = 2, ObtainedTimeDesc = 3 };

/// Choices that are remembered only until the game exits.
struct UnsavedSettingInfo {
    float questAreaScrollPos = 0;
    SpellSortType sellSpellSortType = SpellSortType::IdAsc;

    bool IsQuestAreaScrollPosSet() const { return questAreaScrollPos > 0; }
};

} // namespace CommonLibrary
