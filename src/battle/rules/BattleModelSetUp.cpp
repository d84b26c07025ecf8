// The half of BattleModel that builds a battle from the tables and the game state, and lists what it will show.

#include "battle/rules/BattleModel.h"

#include "battle/rules/DistinctIds.h"
#include "content/master/MasterDataManager.h"
#include "core/state/GameManager.h"

namespace Sorvanta {
namespace {

constexpr int defaultQuestId = 1;

} // namespace

void BattleModel::SetQuestInfo(int questId)
{
    questData.emplace(questId);
}

void BattleModel::SetQuestInfo(int questId, std::optional<QuestProgressData> progressData)
{
    questData.emplace(questId, progressData);
}

Status BattleModel::Initialize()
{
    // Read here already because storyId decides whether someone joins below. The other overload
    // reads the quest again, as it can also be called by itself.
    if (auto read = ReadQuest(); !read)
        return read;
    GameManager& game = GameManager::Instance();
    // The newcomer joins before the party is read, and so fights in this very battle.
    if (storyId == Define::JOIN_BATTLECHARA1_STORYID) {
        game.AddBattleChara(Define::JOIN_BATTLECHARA1_CHARAID, Define::JOIN_BATTLECHARA1_DECKNO);
        // Saved before the battle is built, so the joining does not hang on whether the rest of
        // the setup succeeds.
        game.SaveData();
    }
    return Initialize(game.SortieBattleCharaList(), game.OwnedSpellList());
}

Status BattleModel::Initialize(std::span<const OwnedBattleCharaData> party, std::span<const OwnedSpellData> ownedSpells)
{
    // Release() leaves these at 0, and wave must be 1 again before the first enemies are looked up
    // at wave - 1.
    wave = turn = totalTurn = 1;
    isFirstCharaActionInTurn = true;
    phaseInfo.Initialize();
    scriptInfo.Initialize();
    // The quest comes first, since ReadWaves() goes through questData. A failure in any of these
    // steps returns at once and leaves what was filled so far in place.
    if (auto read = ReadQuest(); !read)
        return read;
    if (auto built = BuildParty(party, ownedSpells); !built)
        return built;
    if (auto read = ReadWaves(); !read)
        return read;
    // ReadWaves() has made sure of at least one wave with an enemy in it, so the lookup of wave 1
    // cannot throw.
    SetCurrentWaveEnemyData();
    return {};
}

Status BattleModel::ReadQuest()
{
    // The default is stored, not just used, so QuestData() holds a value from here on.
    if (!questData)
        SetQuestInfo(defaultQuestId);
    const auto* row = questData->Master();
    // Checked before the fields are written, so a failure leaves the former field, environment and
    // story as they were.
    if (!row)
        return Fail("the quest has no released row");
    fieldId = row->fieldId;
    environmentType = row->environment;
    storyId = row->storyId;
    return {};
}

Status BattleModel::BuildParty(std::span<const OwnedBattleCharaData> party, std::span<const OwnedSpellData> ownedSpells)
{
    charaDataList.clear();
    for (const OwnedBattleCharaData& owned : party) {
        // Counts the members taken so far, so a skipped one leaves no gap: if the second of three
        // has no master row, the others get slots 0 and 1. Members beyond battleSlotCount are
        // dropped.
        const int slot = static_cast<int>(charaDataList.size());
        if (slot < battleSlotCount && owned.Master())
            charaDataList.emplace_back(owned, slot).SetInitialSpellDeckList(ownedSpells);
    }
    if (charaDataList.empty())
        return Fail("the party is empty");
    // One member without cards is accepted; only a party in which nobody has any is refused. An
    // empty list would also pass all_of, which is why it is caught above with its own message.
    if (std::ranges::all_of(charaDataList, [](const auto& chara) { return chara.SpellList().empty(); }))
        return Fail("the party holds no cards");
    return {};
}

Status BattleModel::ReadWaves()
{
    allEnemiesInWave.clear();
    for (const EnemyWaveData& waveData : questData->EnemyWaveDatas()) {
        // The reference stays valid through the inner loop, because the outer list grows only at
        // the next wave.
        WaveRows& rows = allEnemiesInWave.emplace_back();
        for (const int enemyId : waveData.enemyIdList) {
            // An id without a row is skipped, and the wave goes on with the rest.
            if (const auto* row = MasterDataManager::Instance().GetEnemyById(enemyId))
                rows.push_back(row);
        }
        // The wave is already in the list, so WaveCount() is its number counted from 1: the second
        // wave reports 2.
        if (rows.empty())
            return Fail("wave {} of quest {} has no enemies", WaveCount(), questData->Id());
    }
    if (allEnemiesInWave.empty())
        return Fail("quest {} has no waves", questData->Id());
    return {};
}

void BattleModel::Release()
{
    // Without a new SetQuestInfo(), the next Initialize() falls back to the default quest.
    questData.reset();
    fieldId = storyId = 0;
    environmentType = Sorvanta::EnvironmentType::None;
    // Zero marks that no battle is set up; with the waves cleared too, HasMoreWave() is false.
    wave = turn = totalTurn = 0;
    isFirstCharaActionInTurn = false;
    lastActedCharaIndex = 0;
    charaDataList.clear();
    enemyDataList.clear();
    allEnemiesInWave.clear();
    phaseInfo.Clear();
    scriptInfo.Clear();
    SetItemDropped(false, false, false);
    SetMissionFirstCleared(false, false);
}

bool BattleModel::HasScnarioRead() const
{
    return GameManager::Instance().HasScenarioRead(storyId);
}

void BattleModel::SetScenarioRead()
{
    if (!IsStoryValid())
        return;
    GameManager::Instance().AddScenarioReadData(storyId);
    GameManager::Instance().SaveData();
}

std::vector<BattleLogicEnemyData> BattleModel::AllEnemies() const
{
    // enemyDataList holds the current wave alone, so units for all the waves are made afresh from
    // their rows. They are separate from the live enemies, and their slots start at 0 in each
    // wave.
    std::vector<BattleLogicEnemyData> enemies;
    for (const WaveRows& rows : allEnemiesInWave) {
        for (int slot = 0; const auto* row : rows)
            enemies.emplace_back(*row, slot++);
    }
    return enemies;
}

std::vector<int> BattleModel::CharaIds() const
{
    std::vector<int> ids;
    for (const BattleLogicCharaData& chara : charaDataList)
        ids.push_back(chara.id);
    return ids;
}

std::vector<int> BattleModel::DistinctEffectIds() const
{
    std::vector<int> ids;
    for (const BattleLogicCharaData& chara : charaDataList) {
        AddAllDistinct(ids, chara.DistinctEffectIds());
        // This spell is optional and is added apart from the member's own list.
        if (chara.ExSpellData())
            AddAllDistinct(ids, chara.ExSpellData()->EffectIds());
    }
    for (const BattleLogicEnemyData& enemy : AllEnemies())
        AddAllDistinct(ids, enemy.DistinctEffectIds());
    return ids;
}

std::vector<int> BattleModel::DistinctCameraWorkIds() const
{
    // The win and lose camera works belong to no spell, so they are put in by hand and come first.
    std::vector<int> ids{Define::WIN_CAMERAWORK_ID, Define::LOSE_CAMERAWORK_ID};
    for (const BattleLogicCharaData& chara : charaDataList) {
        AddAllDistinct(ids, chara.DistinctCameraWorkIds());
        // Applies the same above-zero test that the units use for their own spells.
        if (chara.ExSpellData() && chara.ExSpellData()->CameraWorkId() > 0)
            AddDistinct(ids, chara.ExSpellData()->CameraWorkId());
    }
    for (const BattleLogicEnemyData& enemy : AllEnemies())
        AddAllDistinct(ids, enemy.DistinctCameraWorkIds());
    return ids;
}

std::vector<int> BattleModel::DistinctSupportCharaIds() const
{
    std::vector<int> ids;
    for (const BattleLogicCharaData& chara : charaDataList) {
        AddAllDistinct(ids, chara.DistinctSupportCharaIds());
        if (chara.ExSpellData() && chara.ExSpellData()->SupportCharaId() > 0)
            AddDistinct(ids, chara.ExSpellData()->SupportCharaId());
    }
    return ids;
}

std::vector<int> BattleModel::DistinctEnemyImageIds() const
{
    std::vector<int> ids;
    AddAllDistinct(ids, AllEnemiesImageIds());
    return ids;
}

std::vector<int> BattleModel::DistinctEnemyIds() const
{
    std::vector<int> ids;
    for (const BattleLogicEnemyData& enemy : AllEnemies())
        AddDistinct(ids, enemy.id);
    return ids;
}

std::vector<int> BattleModel::AllEnemiesImageIds() const
{
    std::vector<int> ids;
    // Keeps repeats, one entry per enemy in wave order: images 7, 7, 9 stay three here and become
    // 7, 9 in DistinctEnemyImageIds().
    for (const BattleLogicEnemyData& enemy : AllEnemies())
        ids.push_back(enemy.ResourceImageId());
    return ids;
}

} // namespace Sorvanta
