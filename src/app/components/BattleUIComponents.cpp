#include "app/components/Components.h"

#include "battle/stage/ui/BattleUIChara.h"
#include "battle/stage/ui/BattleUICommon.h"
#include "battle/stage/ui/BattleUIEffect.h"
#include "battle/stage/ui/BattleUIEnemy.h"
#include "platform/scene/ComponentRegistry.h"

namespace Sorvanta {

void RegisterBattleUIComponents()
{
    ComponentRegistry::Add<BattleUIChara, BattleUIEnemy, BattleUICommon, BattleUIEffect, BattleWaveTurnMenu>();
}

} // namespace Sorvanta
