#pragma once

#include "content/master/MasterTables.h"
#include "content/master/RowView.h"

#include <memory>

namespace Sorvanta {

/// The damage rate per mille of one attribute against another, and how its number is shown.
struct AttributeDamageRate {
    int rate = 0;
    BattleDamageElementType element = BattleDamageElementType::Normal;
};

/// The read-only master tables, with unreleased rows hidden. A lookup gives the first matching row, or null.
class MasterDataManager {
public:
    /// The process-wide tables, read from the assets at first use.
    static MasterDataManager& Instance();
    /// Makes the given tables the process-wide ones. Rows handed out earlier are gone, so call it before any lookup.
    static MasterDataManager& Install(MasterTables tables);

    explicit MasterDataManager(MasterTables tables);
    ~MasterDataManager();

    /// The development switch that lets unreleased rows through.
    bool showUnReleasedData = false;
    void SetUnReleasedDataAvailable(bool isAvailable) { showUnReleasedData = isAvailable; }

    /// Every row of every table, released or not.
    const MasterTables& Tables() const { return tables; }

    RowView<Excel::BattleCharaMaster::Param> BattleCharaMaster() const { return View(tables.battleCharaMaster); }
    RowView<Excel::SpellcardMaster::Param> SpellcardMaster() const { return View(tables.spellcardMaster); }
    RowView<Excel::SupportCharaMaster::Param> SupportCharaMaster() const { return View(tables.supportCharaMaster); }
    RowView<Excel::QuestManageMaster::Param> QuestManageMaster() const { return View(tables.questManageMaster); }
    RowView<Excel::QuestMaster::Param> QuestMaster() const { return View(tables.questMaster); }
    RowView<Excel::ItemMaster::Param> ItemMaster() const { return View(tables.itemMaster); }
    RowView<Excel::ExchangeGroupMaster::Param> ExchangeGroupMaster() const { return View(tables.exchangeGroupMaster); }
    RowView<Excel::ExchangeMaster::Param> ExchangeMaster() const { return View(tables.exchangeMaster); }
    RowView<Excel::AchievementMaster::Param> AchievementMaster() const { return View(tables.achievementMaster); }
    RowView<Excel::BgmMaster::Param> BgmMaster() const { return View(tables.bgmMaster); }
    RowView<Excel::GachaGroupMaster::Param> GachaGroupMaster() const { return View(tables.gachaGroupMaster); }
    RowView<Excel::GachaMaster::Param> GachaMaster() const { return View(tables.gachaMaster); }
    RowView<Excel::GachaRewardMaster::Param> GachaRewardMaster() const { return View(tables.gachaRewardMaster); }

    const auto& CharaInitialSpellMaster() const { return tables.charaInitialSpellMaster.param; }
    const auto& GachaRarityMaster() const { return tables.gachaRarityMaster.param; }
    const auto& HelpMaster() const { return tables.helpMaster.param; }
    const auto& HomeRewardMaster() const { return tables.homeRewardMaster.param; }
    const auto& HomeMessageMaster() const { return tables.homeMessageMaster.param; }
    const auto& LoginBonusMaster() const { return tables.loginBonusMaster.param; }

    const auto& CameraWorkResourceMaster() const { return tables.cameraWorkResourceMaster; }
    const auto& BattleEffectResourceMaster() const { return tables.battleEffectResourceMaster; }
    const auto& EnemyResourceMaster() const { return tables.enemyResourceMaster; }
    const auto& HomeFieldMaster() const { return tables.homeFieldMaster; }

    const Excel::BattleCharaMaster::Param* GetBattleCharaById(int id) const;
    const Excel::SpellcardMaster::Param* GetSpellCardById(int id) const;
    const Excel::SupportCharaMaster::Param* GetSupportCharaById(int id) const;
    const Excel::EnemyMaster::Param* GetEnemyById(int id) const;
    const Excel::EnemyMaster::Param* GetEnemyByImageId(int imageId) const;
    const Excel::EnemyWaveMaster::Param* GetEnemyWaveById(int id) const;
    const Excel::QuestManageMaster::Param* GetQuestManageById(int id) const;
    const Excel::QuestMaster::Param* GetQuestById(int id) const;
    const Excel::AchievementMaster::Param* GetAchievementById(int id) const;
    const Excel::BgmMaster::Param* GetBgmById(int id) const;
    const Excel::GachaGroupMaster::Param* GetGachaGroupById(int id) const;
    const Excel::ExchangeGroupMaster::Param* GetExchangeGroupById(int id) const;
    const Excel::ExchangeMaster::Param* GetExchangeById(int id) const;
    const Excel::CameraWorkResourceMaster::Param* GetCameraWorkById(int id) const;
    const Excel::BattleEffectResourceMaster::Param* GetBattleEffectById(int id) const;
    const Excel::EnemyResourceMaster::Param* GetEnemyResourceById(int imageId) const;
    const Excel::ItemMaster::Param* GetItemById(CommonLibrary::ItemType type, int id) const;
    /// The character's awakening card for that many revivals.
    const Excel::SpellcardMaster::Param* GetExSpellCardByCharaId(int charaId, int reviveCount) const;
    /// The row with the highest area threshold that `questAreaId` has reached.
    const Excel::HomeFieldMaster::Param* GetHomeFieldByQuestAreaId(int questAreaId) const;
    const Excel::AttributeCorrelationMaster::Param*
    GetAttributeCorrelationFromAttribute(BattleAttribute attackerAttribute, BattleAttribute receiverAttribute) const;
    /// Rate 0 for a pair without a row.
    AttributeDamageRate GetAttributeDamageRateFromAttribute(BattleAttribute attackerAttribute,
                                                            BattleAttribute receiverAttribute) const;
    /// The first area that lists the quest, or 0.
    int GetQuestAreaIdFromQuestId(int questId) const;

    RowView<Excel::CharaInitialSpellMaster::Param> GetCharaInitialSpells(int charaId) const;
    RowView<Excel::GachaMaster::Param> GetGachasByGroupId(int groupId) const;
    RowView<Excel::GachaRarityMaster::Param> GetGachaRaritysByGroupId(int groupId) const;
    RowView<Excel::GachaRewardMaster::Param> GetGachaRewardsByGroupId(int groupId) const;
    RowView<Excel::ExchangeMaster::Param> GetExchangesByGroupId(int groupId) const;

private:
    struct Indexes;

    template <class Table>
    RowView<typename Table::Param> View(const Table& table, int Table::Param::*groupColumn = nullptr,
                                        int group = 0) const
    {
        return {table.param, showUnReleasedData, groupColumn, group};
    }

    const MasterTables tables;
    std::unique_ptr<const Indexes> indexes;
};

} // namespace Sorvanta
