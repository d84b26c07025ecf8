/*
 * Owns the loaded game tables and answers lookups on them. Instance loads and installs the tables
 * when no manager exists yet; the constructor builds the indexes from them once, and the getters
 * only read. Lookups by key go through an index and return a pointer that can be null, while the
 * getters that return a RowView select rows from a table by one column. Install replaces the
 * manager, so pointers and views obtained before it must not be used afterwards.
 */
#include "content/master/MasterDataManager.h"

#include "content/master/RowIndex.h"
#include "content/master/TableLoader.h"
#include "core/define/Define.h"
#include "platform/base/Singletons.h"

namespace Sorvanta {

namespace {

// The rate that leaves damage as it is; GetAttributeDamageRateFromAttribute sorts rows by whether
// they lie below, at or above it.
constexpr int unchangedDamageRate = CommonLibrary::Define::RATE_UNIT;

std::optional<MasterDataManager>& InstanceSlot()
{
    return Platform::Singleton<std::optional<MasterDataManager>>();
}

} // namespace

struct MasterDataManager::Indexes {
    explicit Indexes(const MasterTables& tables);

    RowIndex<Excel::BattleCharaMaster::Param> charas;
    RowIndex<Excel::SpellcardMaster::Param> spells;
    RowIndex<Excel::SupportCharaMaster::Param> supportCharas;
    RowIndex<Excel::EnemyMaster::Param> enemies;
    RowIndex<Excel::EnemyMaster::Param> enemiesByImage;
    RowIndex<Excel::EnemyWaveMaster::Param> waves;
    RowIndex<Excel::QuestManageMaster::Param> areas;
    RowIndex<Excel::QuestMaster::Param> quests;
    RowIndex<Excel::AchievementMaster::Param> achievements;
    RowIndex<Excel::BgmMaster::Param> music;
    RowIndex<Excel::GachaGroupMaster::Param> gachaGroups;
    RowIndex<Excel::ExchangeGroupMaster::Param> exchangeGroups;
    RowIndex<Excel::ExchangeMaster::Param> exchanges;
    RowIndex<Excel::CameraWorkResourceMaster::Param> cameraWorks;
    RowIndex<Excel::BattleEffectResourceMaster::Param> battleEffects;
    RowIndex<Excel::EnemyResourceMaster::Param> enemyResources;
    RowIndex<Excel::ItemMaster::Param> items;
    RowIndex<Excel::SpellcardMaster::Param> awakingSpells;
    RowIndex<Excel::AttributeCorrelationMaster::Param> correlations;
    RowIndex<Excel::QuestManageMaster::Param> areasByQuest;
};

// Does not consult showUnReleasedData. The getters pass the flag to Find at each call, so a change
// of the flag needs no new indexes.
MasterDataManager::Indexes::Indexes(const MasterTables& tables)
{
    charas.AddAll(tables.battleCharaMaster.param);
    spells.AddAll(tables.spellcardMaster.param);
    supportCharas.AddAll(tables.supportCharaMaster.param);
    enemies.AddAll(tables.enemyMaster.param);
    enemiesByImage.AddAll(tables.enemyMaster.param, &Excel::EnemyMaster::Param::imageId);
    waves.AddAll(tables.enemyWaveMaster.param);
    areas.AddAll(tables.questManageMaster.param);
    quests.AddAll(tables.questMaster.param);
    achievements.AddAll(tables.achievementMaster.param);
    music.AddAll(tables.bgmMaster.param);
    gachaGroups.AddAll(tables.gachaGroupMaster.param);
    exchangeGroups.AddAll(tables.exchangeGroupMaster.param);
    exchanges.AddAll(tables.exchangeMaster.param);
    cameraWorks.AddAll(tables.cameraWorkResourceMaster.param);
    battleEffects.AddAll(tables.battleEffectResourceMaster.param);
    // Keyed by imageId because these rows have no id, so the imageId of an enemy leads straight to
    // its model.
    enemyResources.AddAll(tables.enemyResourceMaster.param, &Excel::EnemyResourceMaster::Param::imageId);

    // Type and id together form the key, so id 1 of one type and id 1 of another are two entries.
    for (const auto& item : tables.itemMaster.param)
        items.Add(PairKey(item.type, item.id), item);
    for (const auto& spell : tables.spellcardMaster.param) {
        // Other cards stay out, as their scopeCategory and rarity could form the same key as those
        // of an awaking spell. They are still found by id through spells.
        if (spell.extype == BattleExType::AwakingSkill)
            awakingSpells.Add(PairKey(spell.scopeCategory, spell.rarity), spell);
    }
    for (const auto& pair : tables.attributeCorrelationMaster.param)
        correlations.Add(PairKey(pair.attackerAttribute, pair.receiverAttribute), pair);
    for (const auto& area : tables.questManageMaster.param) {
        // Turns the area's list of quests around: an area with quests 11 and 12 is added under
        // both, so a quest leads to its area without a search through all areas.
        for (const int questId : area.QuestIds())
            areasByQuest.Add(questId, area);
    }
}

MasterDataManager& MasterDataManager::Instance()
{
    auto& slot = InstanceSlot();
    // The tables are loaded only when the slot is empty, so a manager put in by Install beforehand
    // prevents the load.
    return slot ? *slot : Install(LoadMasterTables());
}

MasterDataManager& MasterDataManager::Install(MasterTables source)
{
    // emplace destroys the former manager before it builds the new one in the same storage. If
    // building throws, the slot stays empty and the next call of Instance loads again.
    return InstanceSlot().emplace(std::move(source));
}

// The indexes are built from the member tables, since source has been moved from by then. This
// relies on tables being declared before indexes in the class, as members are initialised in
// declaration order.
MasterDataManager::MasterDataManager(MasterTables source)
    : tables(std::move(source)), indexes(std::make_unique<Indexes>(tables))
{
}

// Defined here, where Indexes is a complete type, because the unique_ptr needs that to delete it.
MasterDataManager::~MasterDataManager() = default;

const Excel::BattleCharaMaster::Param* MasterDataManager::GetBattleCharaById(int id) const
{
    return indexes->charas.Find(id, showUnReleasedData);
}

const Excel::SpellcardMaster::Param* MasterDataManager::GetSpellCardById(int id) const
{
    return indexes->spells.Find(id, showUnReleasedData);
}

const Excel::SupportCharaMaster::Param* MasterDataManager::GetSupportCharaById(int id) const
{
    return indexes->supportCharas.Find(id, showUnReleasedData);
}

const Excel::EnemyMaster::Param* MasterDataManager::GetEnemyById(int id) const
{
    return indexes->enemies.Find(id, showUnReleasedData);
}

const Excel::EnemyMaster::Param* MasterDataManager::GetEnemyByImageId(int imageId) const
{
    return indexes->enemiesByImage.Find(imageId, showUnReleasedData);
}

const Excel::EnemyWaveMaster::Param* MasterDataManager::GetEnemyWaveById(int id) const
{
    return indexes->waves.Find(id, showUnReleasedData);
}

const Excel::QuestManageMaster::Param* MasterDataManager::GetQuestManageById(int id) const
{
    return indexes->areas.Find(id, showUnReleasedData);
}

const Excel::QuestMaster::Param* MasterDataManager::GetQuestById(int id) const
{
    return indexes->quests.Find(id, showUnReleasedData);
}

const Excel::AchievementMaster::Param* MasterDataManager::GetAchievementById(int id) const
{
    return indexes->achievements.Find(id, showUnReleasedData);
}

const Excel::BgmMaster::Param* MasterDataManager::GetBgmById(int id) const
{
    return indexes->music.Find(id, showUnReleasedData);
}

const Excel::GachaGroupMaster::Param* MasterDataManager::GetGachaGroupById(int id) const
{
    return indexes->gachaGroups.Find(id, showUnReleasedData);
}

const Excel::ExchangeGroupMaster::Param* MasterDataManager::GetExchangeGroupById(int id) const
{
    return indexes->exchangeGroups.Find(id, showUnReleasedData);
}

const Excel::ExchangeMaster::Param* MasterDataManager::GetExchangeById(int id) const
{
    return indexes->exchanges.Find(id, showUnReleasedData);
}

const Excel::CameraWorkResourceMaster::Param* MasterDataManager::GetCameraWorkById(int id) const
{
    return indexes->cameraWorks.Find(id, showUnReleasedData);
}

const Excel::BattleEffectResourceMaster::Param* MasterDataManager::GetBattleEffectById(int id) const
{
    return indexes->battleEffects.Find(id, showUnReleasedData);
}

const Excel::EnemyResourceMaster::Param* MasterDataManager::GetEnemyResourceById(int imageId) const
{
    return indexes->enemyResources.Find(imageId, showUnReleasedData);
}

const Excel::ItemMaster::Param* MasterDataManager::GetItemById(CommonLibrary::ItemType type, int id) const
{
    return indexes->items.Find(PairKey(type, id), showUnReleasedData);
}

// The rarity column counts from 1 and reviveCount from 0: character 7 revived 2 times gets the
// AwakingSkill row with scopeCategory 7 and rarity 3.
const Excel::SpellcardMaster::Param* MasterDataManager::GetExSpellCardByCharaId(int charaId, int reviveCount) const
{
    return indexes->awakingSpells.Find(PairKey(charaId, reviveCount + 1), showUnReleasedData);
}

// Finds the row with the highest questAreaId that is not above the requested one, whatever the
// table order. With rows for areas 1, 5 and 9, area 7 gives the row for 5. The result is null if
// every row lies above, and showUnReleasedData plays no part.
const Excel::HomeFieldMaster::Param* MasterDataManager::GetHomeFieldByQuestAreaId(int questAreaId) const
{
    const Excel::HomeFieldMaster::Param* best = nullptr;
    for (const auto& row : tables.homeFieldMaster.param) {
        // The strict comparison with best keeps the first of two rows with equal questAreaId.
        if (row.questAreaId <= questAreaId && (!best || row.questAreaId > best->questAreaId))
            best = &row;
    }
    return best;
}

const Excel::AttributeCorrelationMaster::Param*
MasterDataManager::GetAttributeCorrelationFromAttribute(BattleAttribute attackerAttribute,
                                                        BattleAttribute receiverAttribute) const
{
    return indexes->correlations.Find(PairKey(attackerAttribute, receiverAttribute), showUnReleasedData);
}

AttributeDamageRate MasterDataManager::GetAttributeDamageRateFromAttribute(BattleAttribute attackerAttribute,
                                                                           BattleAttribute receiverAttribute) const
{
    const auto* row = GetAttributeCorrelationFromAttribute(attackerAttribute, receiverAttribute);
    // Without a row for the pair the caller gets a value-initialised AttributeDamageRate, so the
    // defaults of that type stand for a missing correlation.
    if (!row)
        return {};
    if (row->effectValue == unchangedDamageRate)
        return {row->effectValue, BattleDamageElementType::Normal};
    return {row->effectValue, row->effectValue < unchangedDamageRate ? BattleDamageElementType::Disadvantage
                                                                     : BattleDamageElementType::Advantage};
}

int MasterDataManager::GetQuestAreaIdFromQuestId(int questId) const
{
    const auto* area = indexes->areasByQuest.Find(questId, showUnReleasedData);
    // 0 stands for no area found, so a caller must test for it before using the result as an id.
    return area ? area->id : 0;
}

// charaId is not unique, so the result is a view of the matching rows instead of one pointer. The
// release flag is not passed, here or in the other views below.
RowView<Excel::CharaInitialSpellMaster::Param> MasterDataManager::GetCharaInitialSpells(int charaId) const
{
    return View(tables.charaInitialSpellMaster, &Excel::CharaInitialSpellMaster::Param::charaId, charaId);
}

RowView<Excel::GachaMaster::Param> MasterDataManager::GetGachasByGroupId(int groupId) const
{
    return View(tables.gachaMaster, &Excel::GachaMaster::Param::groupId, groupId);
}

RowView<Excel::GachaRarityMaster::Param> MasterDataManager::GetGachaRaritysByGroupId(int groupId) const
{
    return View(tables.gachaRarityMaster, &Excel::GachaRarityMaster::Param::groupId, groupId);
}

RowView<Excel::GachaRewardMaster::Param> MasterDataManager::GetGachaRewardsByGroupId(int groupId) const
{
    // The group column of this table is called gachaGroupId, unlike the groupId of the other gacha
    // tables viewed here.
    return View(tables.gachaRewardMaster, &Excel::GachaRewardMaster::Param::gachaGroupId, groupId);
}

RowView<Excel::ExchangeMaster::Param> MasterDataManager::GetExchangesByGroupId(int groupId) const
{
    return View(tables.exchangeMaster, &Excel::ExchangeMaster::Param::groupId, groupId);
}

} // namespace Sorvanta
