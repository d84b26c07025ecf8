/*
 * Sets the first-start defaults of the player's settings, cycles the rarity for automatic selling
 * and ties the fields to their JSON names and ranges.
 */
#include "core/state/SettingInfo.h"

#include "core/define/Define.h"
#include "platform/storage/JsonFields.h"

namespace CommonLibrary {

// Only resolution and graphics mode follow the GPU; the other fields keep the initializers in the
// header.
SettingInfo::SettingInfo()
{
    isHighScreenResolution = isHighGraphicMode = Define::IsHighSpecGpu();
}

// Increments before comparing, so the maximum itself is reachable: with a maximum of 3, 2 becomes
// 3, and 3 becomes 4 and then 0.
void SettingInfo::ShiftSpellAutoDisposeRarity()
{
    if (++spellAutoDisposeRarity > Define::SPELL_AUTO_DISPOSE_MAX_RARITY)
        spellAutoDisposeRarity = 0;
}

void SettingInfo::Describe(JsonFields<SettingInfo>& fields)
{
    fields.Add("isHighFrameRate", &SettingInfo::isHighFrameRate);
    fields.Add("isHighScreenResolution", &SettingInfo::isHighScreenResolution);
    fields.Add("isHighGraphicMode", &SettingInfo::isHighGraphicMode);
    fields.AddWithin("bgmVolume", &SettingInfo::bgmVolume, 0, 1);
    fields.AddWithin("seVolume", &SettingInfo::seVolume, 0, 1);
    fields.AddWithin("voiceVolume", &SettingInfo::voiceVolume, 0, 1);
    fields.Add("isAlwaysReadScenario", &SettingInfo::isAlwaysReadScenario);
    fields.AddWithin("spellAutoDisposeRarity", &SettingInfo::spellAutoDisposeRarity, 0,
                     Define::SPELL_AUTO_DISPOSE_MAX_RARITY);
}

} // namespace CommonLibrary
