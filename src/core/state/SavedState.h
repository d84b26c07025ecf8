#pragma once

#include "core/state/OwnedBattleCharaData.h"
#include "core/state/PlayerInfo.h"
#include "core/state/ProgressRecords.h"
#include "core/state/SettingInfo.h"
#include "platform/base/Result.h"

#include <vector>

namespace CommonLibrary {

/// Everything that a save holds: one field for each save key.
struct SavedState {
    SettingInfo settingInfo;
    PlayerInfo playerInfo;
    std::vector<Sorvanta::OwnedBattleCharaData> ownedBattleCharaList;
    std::vector<Sorvanta::OwnedSpellData> ownedSpellList;
    std::vector<Sorvanta::QuestProgressData> questProgressList;
    std::vector<Sorvanta::OwnedItemData> ownedItemList;
    std::vector<Sorvanta::AchievedInfo> achievedInfoList;
    std::vector<Sorvanta::AccumulatedInfo> accumulatedInfoList;
    std::vector<Sorvanta::ScenarioReadData> scenarioReadList;
    std::vector<Sorvanta::ExchangedCountData> exchangedCountDataList;
    std::vector<Sorvanta::BgmUnlockedData> bgmUnlockedList;

    /// The save keys, in the order in which they are read and written.
    static std::span<const std::string_view> Keys();
    /// The JSON of one key's record or list.
    std::string TextOf(std::string_view key) const;
    /// Replaces one key's record or list. A text that does not parse changes nothing.
    Status SetText(std::string_view key, std::string_view text);
};

} // namespace CommonLibrary
