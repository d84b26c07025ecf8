/*
 * Loads, saves, backs up and restores the whole game state. Loading reads key by key, so one
 * unreadable key does not cost the others, and then fills gaps with starting characters and cards.
 * Records whose master row is not available are parked in `unlistedCharas` and `unlistedSpells`,
 * away from the game, and are joined to the state again for each save and backup. Saves run one at
 * a time, and requests that arrive meanwhile share the next one.
 */
#include "content/master/MasterDataManager.h"
#include "core/save/PrefsUtils.h"
#include "core/state/FindRecord.h"
#include "core/state/GameHooks.h"
#include "core/state/GameManager.h"
#include "platform/base/Log.h"
#include "platform/system/Jobs.h"
#include "platform/system/Screen.h"

#include <map>
#include <ranges>

namespace CommonLibrary {

using namespace Sorvanta;

namespace {

/// They take the party's slots in this order.
constexpr std::array firstCharaIds{1, 3};

// Missing means that nothing was stored, as for a new player; Unreadable means that something was
// there but failed. Only the latter raises the error message.
enum class KeyState { Loaded, Missing, Unreadable };

KeyState Abandon(std::string_view key, std::string_view reason)
{
    Log::Error("The saved \"{}\" cannot be read: {}", key, reason);
    StringFastPrefs::Abandon(key);
    return KeyState::Unreadable;
}

KeyState LoadKey(std::string_view key, SavedState& state)
{
    const Result<std::string> text = StringFastPrefs::Get(key);
    if (!text)
        return Abandon(key, text.Reason());
    // Empty text alone does not prove a new player, so the file's existence decides between a
    // fresh start and a damaged save.
    if (text->empty() && !StringFastPrefs::HadFile(key))
        return KeyState::Missing;
    // The game never saves an empty text, so a file that holds one was cut off: it fails here like any other.
    const Status parsed = state.SetText(key, *text);
    return parsed ? KeyState::Loaded : Abandon(key, parsed.Reason());
}

/// Characters who have lost their cards could never go on a quest again.
void DealStartingDecks(GameManager& game)
{
    for (const int charaId : game.OwnedBattleCharaIds()) {
        for (const auto& row : MasterDataManager::Instance().GetCharaInitialSpells(charaId))
            game.AddSpell(row.spellId, charaId);
    }
}

template <class Record>
void Append(std::vector<Record>& list, const std::vector<Record>& more)
{
    list.insert(list.end(), more.begin(), more.end());
}

/// Deals the entries of both lists out again, keeping their order.
template <class Record, class IsListed>
void SortOut(std::vector<Record>& listed, std::vector<Record>& unlisted, IsListed isListed)
{
    // Both lists are emptied before any record is tested. A predicate that looks into the listed
    // list therefore sees just the records accepted so far.
    std::vector<Record> all = std::exchange(listed, {});
    Append(all, std::exchange(unlisted, {}));
    for (const Record& record : all)
        (isListed(record) ? listed : unlisted).push_back(record);
}

} // namespace

// Runs once; later calls return at once and leave the state in memory alone.
void GameManager::LoadData()
{
    if (std::exchange(isDataLoaded, true))
        return;
    Screen::Current().qualityLevel = Screen::highestQualityLevel;

    std::map<std::string_view, KeyState> outcomes;
    for (const std::string_view key : SavedState::Keys())
        outcomes[key] = LoadKey(key, state);
    // Comes before the first characters join, since those bring cards of their own through
    // `AddBattleChara` and would otherwise be dealt a deck twice.
    if (outcomes[Define::PREFS_KEY_OWNEDSPELLLIST] != KeyState::Loaded)
        DealStartingDecks(*this);
    if (const KeyState charas = outcomes[Define::PREFS_KEY_OWNEDBATTLECHARALIST]; charas != KeyState::Loaded)
        JoinFirstCharas(charas == KeyState::Unreadable);
    SettleState();

    // The exchange counts stay on the device, so a backup never carries them.
    hasUnreadBackupData = std::ranges::any_of(outcomes, [](const auto& outcome) {
        return outcome.second == KeyState::Unreadable && outcome.first != Define::PREFS_KEY_EXCHANGEDCOUNTLIST;
    });
    if (std::ranges::count(outcomes | std::views::values, KeyState::Unreadable) > 0) {
        // The message waits for the initialized event instead of appearing in the middle of
        // loading.
        initializedEvent.Add(
            [] { ShowError("セーブデータの一部を読み込めませんでした。\nバックアップがあればリストアできます。"); });
    }
}

/// With `keepsDecks`, a character whose deck is in the save brings no cards: one bad file must not alter a good one.
void GameManager::JoinFirstCharas(bool keepsDecks)
{
    int deckNo = 0;
    // Character 1 takes slot 1 and character 3 takes slot 2.
    for (const int charaId : firstCharaIds) {
        ++deckNo;
        if (keepsDecks && FindRecord(state.ownedSpellList, &OwnedSpellData::charaId, charaId))
            state.ownedBattleCharaList.emplace_back(charaId, deckNo);
        else
            AddBattleChara(charaId, deckNo);
    }
}

// Fits a loaded or restored state to the present tables. A saved login day of 30 with a table of
// 28 days becomes 28, from which the next step leads back to 1.
void GameManager::SettleState()
{
    int& loginDay = state.playerInfo.currentLoginBonusNo;
    loginDay = std::min(loginDay, static_cast<int>(MasterDataManager::Instance().LoginBonusMaster().size()));
    RefreshReleasedData();
}

// Can be repeated whenever the released rows change: parked records whose row has appeared move
// back into the state, and others move out. The passive bonuses come last because they depend on
// the sorted cards.
void GameManager::RefreshReleasedData()
{
    const MasterDataManager& tables = MasterDataManager::Instance();
    SortOut(state.ownedBattleCharaList, unlistedCharas, [&](const OwnedBattleCharaData& chara) {
        return tables.GetBattleCharaById(chara.id) && !OwnsBattleChara(chara.id);
    });
    SortOut(state.ownedSpellList, unlistedSpells,
            [&](const OwnedSpellData& card) { return tables.GetSpellCardById(card.spellId) != nullptr; });
    UpdateAllPassiveData();
}

// Saving `state` alone would drop the parked records for good.
SavedState GameManager::WholeState() const
{
    SavedState whole = state;
    Append(whole.ownedBattleCharaList, unlistedCharas);
    Append(whole.ownedSpellList, unlistedSpells);
    return whole;
}

// The callback is queued before the check, so a request made during a save is served by the save
// after it, which includes the newest changes.
void GameManager::SaveData(Action onCompleted)
{
    waitingSaves.push_back(std::move(onCompleted));
    if (!isDataSaving)
        StartSave();
}

/// Serves every request that is waiting.
void GameManager::StartSave()
{
    isDataSaving = true;
    // Takes the waiting callbacks out now, so that later requests do not count as served by this
    // snapshot.
    const StringFastPrefs::SaveCompleted end =
        Bound([this, callbacks = std::exchange(waitingSaves, {})](const Status& outcome) {
            EndSave(callbacks, static_cast<bool>(outcome));
        });
    const SavedState whole = WholeState();
    for (const std::string_view key : SavedState::Keys()) {
        if (const Status handed = StringFastPrefs::Set(key, whole.TextOf(key)); !handed) {
            Log::Error("The save failed: {}", handed.Reason());
            // Ends the save through a posted job, so callbacks do not run before `SaveData` has
            // returned, and the remaining keys and the flush are skipped.
            return Jobs::PostToMainThread([end, handed] { end(handed); });
        }
    }
    PrefsUtils::Flush(end);
}

void GameManager::EndSave(const std::vector<Action>& callbacks, bool hasSucceeded)
{
    isDataSaving = false;
    // Reports just the first failure in a row. For failure, failure, success, failure, the message
    // appears at the first and the last.
    if (!std::exchange(hasLastSaveFailed, !hasSucceeded) && !hasSucceeded)
        ShowError("セーブに失敗しました。");
    // The next save starts before the callbacks run, so a callback that saves again joins the
    // queue behind it.
    if (!waitingSaves.empty())
        StartSave();
    // They run after a failed save too, and are not told the outcome.
    for (const Action& callback : callbacks)
        Call(callback);
}

CloudSaveData GameManager::CreateBackupSaveData() const
{
    return CloudSaveData::From(WholeState());
}

// Parsing comes first, so a backup that cannot be read leaves the current game untouched.
Status GameManager::ApplyRestoreSaveData(const CloudSaveData& saveData)
{
    Result<SavedState> restored = saveData.Parse();
    if (!restored)
        return restored.Error();
    // The counts must be moved across before the next line overwrites the state that holds them.
    restored->exchangedCountDataList = std::move(state.exchangedCountDataList);
    state = std::move(*restored);
    // The parked records belong to the replaced game and would otherwise be saved into the
    // restored one.
    unlistedCharas.clear();
    unlistedSpells.clear();
    hasUnreadBackupData = false;
    SettleState();
    // Must follow the replacement, so that the cool-down and the count land in the restored
    // record.
    state.playerInfo.UpdateBackupInfo();
    Call(GameHooks::Instance().onRestored);
    return {};
}

} // namespace CommonLibrary
