/*
 * Registers the UI components of the battle screen, so that scenes and templates can name them.
 * RegisterComponents calls it while the game is put together, before the first scene loads. A new
 * component needs its header included here and its type in one of the lists; until then data files
 * cannot name it.
 */
#include "app/components/Components.h"

#include "battle/stage/ui/BattleBanners.h"
#include "battle/stage/ui/BattleCharaActionCommand.h"
#include "battle/stage/ui/BattleCharaStatusIcon.h"
#include "battle/stage/ui/BattleCutIns.h"
#include "battle/stage/ui/BattleEnemyStatus.h"
#include "battle/stage/ui/BattlePopUps.h"
#include "battle/stage/ui/BattleResultUI.h"
#include "battle/stage/ui/BattleSkillDetailUI.h"
#include "battle/stage/ui/BattleUIChara.h"
#include "battle/stage/ui/BattleUICommon.h"
#include "battle/stage/ui/BattleUIEffect.h"
#include "battle/stage/ui/BattleUIEnemy.h"
#include "platform/scene/ComponentRegistry.h"

namespace Sorvanta {

void RegisterBattleUIComponents()
{
    ComponentRegistry::Add<BattleUIChara, BattleUIEnemy, BattleUICommon, BattleUIEffect, BattleWaveTurnMenu>();
    ComponentRegistry::Add<BattleCharaActionCommand, BattleActionCommandItem, BattleActionCommandRespellItem,
                           BattleActionCommandMenuItem, BattleSkillDetailUI>();
    ComponentRegistry::Add<BattleCharaStatusIcon, BattleEnemyStatus, BattleSituationIcon>();
    // The three image controllers have no headers of their own name above; they come in through
    // the other battle UI headers.
    ComponentRegistry::Add<DamageImageController, BuffDebuffImageController, SickImageController,
                           BattleSpellFailedUI>();
    ComponentRegistry::Add<SpellNameController, BattleCharaCutInController, SupportCharaCutInController>();
    ComponentRegistry::Add<BattleStartUI, BattleTurnStartUI, BattleBossAppearsUI, BattleResultWinUI,
                           BattleResultLoseUI>();
}

} // namespace Sorvanta
