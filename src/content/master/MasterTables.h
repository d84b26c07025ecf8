/*
 * Gathers one value of each table struct into a single aggregate that owns all their rows.
 * LoadMasterTables creates it empty and fills it through ForEach, whose visitor meets a different
 * table type at each call. MasterDataManager then takes it by value and keeps it const, because
 * its row views refer to the vectors inside and would dangle if one of them grew.
 */
#pragma once

#include "content/master/BattleTables.h"
#include "content/master/HomeTables.h"
#include "content/master/QuestTables.h"
#include "content/master/ShopTables.h"

namespace Sorvanta {

/// The rows of every master table but the localized texts. A test fills the few that it needs by hand.
struct MasterTables {
    Excel::BattleCharaMaster battleCharaMaster;
    Excel::SpellcardMaster spellcardMaster;
    Excel::CharaInitialSpellMaster charaInitialSpellMaster;
    Excel::SupportCharaMaster supportCharaMaster;
    Excel::QuestManageMaster questManageMaster;
    Excel::QuestMaster questMaster;
    Excel::EnemyMaster enemyMaster;
    Excel::EnemyWaveMaster enemyWaveMaster;
    Excel::ItemMaster itemMaster;
    Excel::AttributeCorrelationMaster attributeCorrelationMaster;
    Excel::BgmMaster bgmMaster;
    Excel::GachaGroupMaster gachaGroupMaster;
    Excel::GachaRarityMaster gachaRarityMaster;
    Excel::GachaMaster gachaMaster;
    Excel::GachaRewardMaster gachaRewardMaster;
    Excel::ExchangeGroupMaster exchangeGroupMaster;
    Excel::ExchangeMaster exchangeMaster;
    Excel::AchievementMaster achievementMaster;
    Excel::HelpMaster helpMaster;
    Excel::HomeRewardMaster homeRewardMaster;
    Excel::HomeMessageMaster homeMessageMaster;
    Excel::LoginBonusMaster loginBonusMaster;
    Excel::CameraWorkResourceMaster cameraWorkResourceMaster;
    Excel::BattleEffectResourceMaster battleEffectResourceMaster;
    Excel::EnemyResourceMaster enemyResourceMaster;
    Excel::HomeFieldMaster homeFieldMaster;

    /// Calls `visit` with each table in turn.
    template <class Visitor>
    void ForEach(Visitor visit)
    {
        // The lambda turns the members into a pack, and the comma fold calls the visitor from left
        // to right in the order listed. The list is kept by hand: a new member left out of it
        // still compiles, but LoadMasterTables would not fill it, so the table would stay empty
        // without an error.
        [&](auto&... table) {
            (visit(table), ...);
        }(battleCharaMaster, spellcardMaster, charaInitialSpellMaster, supportCharaMaster, questManageMaster,
          questMaster, enemyMaster, enemyWaveMaster, itemMaster, attributeCorrelationMaster, bgmMaster,
          gachaGroupMaster, gachaRarityMaster, gachaMaster, gachaRewardMaster, exchangeGroupMaster, exchangeMaster,
          achievementMaster, helpMaster, homeRewardMaster, homeMessageMaster, loginBonusMaster,
          cameraWorkResourceMaster, battleEffectResourceMaster, enemyResourceMaster, homeFieldMaster);
    }
};

} // namespace Sorvanta
