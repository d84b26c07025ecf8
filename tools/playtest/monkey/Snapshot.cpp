/*
 * Copies the player's records out of the game manager and compares two such copies, reporting the
 * first record that differs. Characters are compared by chosen fields, the other records by their
 * own equality. The stats that come out of the decks are gathered separately, as a plain list of
 * numbers.
 */
#include "playtest/monkey/Snapshot.h"

#include "core/state/GameManager.h"

namespace Playtest {

using namespace Sorvanta;

namespace {

// Only the fields named here count, along with the plus of every stat. A new field of a character
// goes unnoticed until it is added.
bool IsSameChara(const OwnedBattleCharaData& a, const OwnedBattleCharaData& b)
{
    const auto isSamePlus = [&](CharaStat stat) { return a.Plus(stat) == b.Plus(stat); };
    return a.id == b.id && a.lv == b.lv && a.reviveCount == b.reviveCount && a.numberInDeck == b.numberInDeck &&
           std::ranges::all_of(charaStats, isSamePlus);
}

} // namespace

// Each record copied here has its line in CompareStates. A new record needs both: without the
// copy, the comparison would look at whatever the state held before.
void TakeSnapshot(SavedState& state)
{
    GameManager& game = GameManager::Instance();
    state.settingInfo = game.SettingInfo();
    state.playerInfo = game.PlayerInfo();
    state.ownedBattleCharaList = game.OwnedBattleCharaList();
    state.ownedSpellList = game.OwnedSpellList();
    state.questProgressList = game.QuestProgressList();
    state.ownedItemList = game.OwnedItemList();
    state.achievedInfoList = game.AchievedInfoList();
    state.accumulatedInfoList = game.AccumulatedInfoList();
    state.scenarioReadList = game.ScenarioReadList();
    state.exchangedCountDataList = game.ExchangedCountDataList();
    state.bgmUnlockedList = game.BgmUnlockedList();
}

// The numbers lie character by character in the order of the list, so two results can be compared
// place by place only while that order stays the same.
std::vector<int> PartyStats()
{
    std::vector<int> stats;
    for (const OwnedBattleCharaData& chara : GameManager::Instance().OwnedBattleCharaList()) {
        for (const CharaStat stat : charaStats)
            stats.push_back(chara.StatWithPassive(stat));
    }
    return stats;
}

Status CompareStates(const SavedState& expected, const SavedState& found)
{
    using namespace Define;
    // Takes a pointer to a member, so that one name picks the same record from both states.
    const auto isSame = [&](auto field) { return expected.*field == found.*field; };
    // Every comparison is made while this table is built; its order only decides which difference
    // is reported. Characters must match in number and order too.
    const std::pair<std::string_view, bool> verdicts[]{
        {PREFS_KEY_SETTING, isSame(&SavedState::settingInfo)},
        {PREFS_KEY_PLAYERINFO, isSame(&SavedState::playerInfo)},
        {PREFS_KEY_OWNEDBATTLECHARALIST,
         std::ranges::equal(expected.ownedBattleCharaList, found.ownedBattleCharaList, IsSameChara)},
        {PREFS_KEY_OWNEDSPELLLIST, isSame(&SavedState::ownedSpellList)},
        {PREFS_KEY_QUESTPROGRESSLIST, isSame(&SavedState::questProgressList)},
        {PREFS_KEY_OWNEDITEMLIST, isSame(&SavedState::ownedItemList)},
        {PREFS_KEY_ACHIEVEDINFOLIST, isSame(&SavedState::achievedInfoList)},
        {PREFS_KEY_ACCUMULATEDINFOLIST, isSame(&SavedState::accumulatedInfoList)},
        {PREFS_KEY_SCENARIOREADLIST, isSame(&SavedState::scenarioReadList)},
        {PREFS_KEY_EXCHANGEDCOUNTLIST, isSame(&SavedState::exchangedCountDataList)},
        {PREFS_KEY_BGMUNLOCKEDLIST, isSame(&SavedState::bgmUnlockedList)},
    };
    for (const auto& [key, isEqual] : verdicts) {
        // The texts are those of the save format, so they can read alike when the difference lies
        // in a field that the format leaves out.
        if (!isEqual)
            return Fail("\"{}\" was\n{}\nand is\n{}", key, expected.TextOf(key), found.TextOf(key));
    }
    return {};
}

} // namespace Playtest
