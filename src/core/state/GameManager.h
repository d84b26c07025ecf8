#pragma once

#include "content/records/QuestData.h"
#include "content/records/SpellData.h"
#include "core/base/SingletonComponent.h"
#include "core/state/CloudSaveData.h"
#include "core/state/OneShotEvent.h"
#include "core/state/SavedState.h"

namespace CommonLibrary {

/// A character that the scene-change curtain may show.
struct TransitionChara {
    int charaId = 0;
    std::string_view name;
    bool isOwned = false;
    /// A playable character, as against a support character.
    bool isBattleChara = false;

    bool operator==(const TransitionChara&) const = default;
};

/// The player's state and its rules. No rule saves: the step that changed something calls `SaveData`.
///
/// The lists grow, shrink and are replaced by a restore, so keep ids or copies rather than pointers into them.
/// Characters and cards without a released row are in none of the lists, but stay in the save.
class GameManager : public SingletonComponent<GameManager> {
public:
    /// Makes it on first use, which loads the save and applies the settings.
    static GameManager& Instance();
    static GameManager& CreateInstance() { return Instance(); }

    /// Callbacks added here run once, at the game state's next frame step.
    OneShotEvent& InitializedEvent() { return initializedEvent; }
    bool IsJapanese() const { return isJapanese; }
    void SetTargetFrameRate(bool isHigh);
    /// Caps the picture's width. It never raises the resolution, so the high setting shows only at the next start.
    void SetScreenResolution(bool isHigh);

    // Loading and saving (GameManagerSaving.cpp).

    /// Does nothing after the first time.
    void LoadData();
    /// Writes what has changed, in the background. `onCompleted` runs once a save that holds the present state has
    /// ended, even if it failed; the player is told of a failure from here.
    void SaveData(Action onCompleted = {});
    bool IsDataSaving() const { return isDataSaving; }
    Sorvanta::CloudSaveData CreateBackupSaveData() const;
    /// Whether a backup would carry what this run could not read from its file, in place of the player's data.
    /// A restore replaces all of that.
    bool HasUnreadBackupData() const { return hasUnreadBackupData; }
    /// Replaces all but the exchange counts, or nothing when any of the record is damaged.
    Status ApplyRestoreSaveData(const Sorvanta::CloudSaveData& saveData);
    /// Decides anew which characters and cards are listed; call it after switching unreleased rows on or off.
    void RefreshReleasedData();

    CommonLibrary::SettingInfo& SettingInfo() { return state.settingInfo; }
    CommonLibrary::PlayerInfo& PlayerInfo() { return state.playerInfo; }
    CommonLibrary::UnsavedSettingInfo& UnsavedSettingInfo() { return unsavedSettingInfo; }
    const auto& OwnedBattleCharaList() const { return state.ownedBattleCharaList; }
    const auto& OwnedSpellList() const { return state.ownedSpellList; }
    const auto& QuestProgressList() const { return state.questProgressList; }
    const auto& OwnedItemList() const { return state.ownedItemList; }
    const auto& AchievedInfoList() const { return state.achievedInfoList; }
    const auto& AccumulatedInfoList() const { return state.accumulatedInfoList; }
    const auto& ScenarioReadList() const { return state.scenarioReadList; }
    const auto& ExchangedCountDataList() const { return state.exchangedCountDataList; }
    const auto& BgmUnlockedList() const { return state.bgmUnlockedList; }

    // Items, cards and characters (GameManagerInventory.cpp).

    /// Grants an item, a track or one card. A card that cannot be kept becomes its conversion item.
    AddItemResult AddItem(const Sorvanta::ItemData& itemData, int quantity);
    /// Stops at 0.
    void ConsumeItem(ItemType type, int id, int quantity);
    void ConsumeItem(const Sorvanta::ItemData& itemData, int quantity);
    int GetOwnedItemQuantity(ItemType type, int id) const;

    /// Adds a card whatever the limit; a `charaId` of 0 leaves it in no deck.
    void AddSpell(int spellId, int charaId);
    /// Does nothing for a card that is not owned or that a deck holds.
    void SellSpell(const Sorvanta::SpellData& spellData);
    /// Moves the card with that unique id to a character's deck, or out of any with 0.
    void UpdateOwnedSpellData(int64_t id, int charaId);
    std::optional<Sorvanta::OwnedSpellData> FindOwnedSpell(int spellId) const;
    bool IsSpellCountMax() const;

    /// Lets a character join with its initial cards, in the first free slot when the one named is taken.
    void AddBattleChara(int charaId, int numberInDeck);
    /// Puts a character into a party slot; the one who held it takes the character's former place.
    void UpdateCharaDeck(int deckNo, int charaId);
    void UpdateOwnedBattleCharaPassiveData(Sorvanta::OwnedBattleCharaData& ownedBattleChara) const;
    /// The live record, through which a character grows; null when it is not owned.
    Sorvanta::OwnedBattleCharaData* FindOwnedBattleChara(int charaId);
    bool OwnsBattleChara(int charaId) const;
    std::vector<int> OwnedBattleCharaIds() const;
    /// Copies of the party's members, in slot order.
    std::vector<Sorvanta::OwnedBattleCharaData> SortieBattleCharaList() const;
    std::vector<TransitionChara> GetCharaIdsForTransition() const;

    // Quests, counters, achievements, stories, exchanges and music (GameManagerProgress.cpp).

    /// Records a clear. A mission that was met before stays met.
    void AddQuestProgressData(int questId, int questAreadId, bool isMission1Cleared, bool isMission2Cleared);
    std::optional<Sorvanta::QuestProgressData> FindQuestProgress(int questId) const;
    std::vector<Sorvanta::QuestAreaData> GetUnlockedQuestAreas(QuestType questType,
                                                               DifficultyType difficultyType) const;
    std::vector<Sorvanta::QuestData> GetUnlockedQuests(int questAreaId) const;
    /// The area that decides the home screen's field.
    int QuestAreaIdForHomeField() const;

    void IncrementAccumulateCount(AccumulateInfoType type, int subId);
    int GetAccumulatedCount(AccumulateInfoType type, int subId) const;
    void SetAchievementAchieved(int id);
    void SetAchievementRewardObtained(int id);
    std::vector<int> AchievedAchievementIds() const;
    void AddScenarioReadData(int scenarioId);
    bool HasScenarioRead(int scenarioId) const;
    void AddExchangedCountData(int exchangeId, int count);
    void ClearExchangedCountData() { state.exchangedCountDataList.clear(); }
    void AddBgmUnlockData(int bgmId);
    bool IsBgmUnlocked(int bgmId) const;

private:
    void Initialize();
    void Start() override;
    static void ShowError(std::string_view message);

    void JoinFirstCharas(bool keepsDecks);
    /// Brings a state that came from outside in line with the master tables.
    void SettleState();
    /// The state with the unlisted entries put back.
    SavedState WholeState() const;
    void StartSave();
    void EndSave(const std::vector<Action>& callbacks, bool hasSucceeded);

    AddItemResult AddSpellcard(const Sorvanta::ItemData& card);
    AddItemResult AddToStock(ItemType type, int id, int quantity);
    int FreeDeckNo(int wanted) const;
    void UpdateAllPassiveData();

    SavedState state;
    std::vector<Sorvanta::OwnedBattleCharaData> unlistedCharas;
    std::vector<Sorvanta::OwnedSpellData> unlistedSpells;
    CommonLibrary::UnsavedSettingInfo unsavedSettingInfo;
    OneShotEvent initializedEvent;
    /// One entry, be it empty, for each request that no save has taken up yet.
    std::vector<Action> waitingSaves;
    bool isJapanese = false;
    bool isDataLoaded = false;
    bool isDataSaving = false;
    bool hasLastSaveFailed = false;
    bool hasUnreadBackupData = false;
};

} // namespace CommonLibrary
