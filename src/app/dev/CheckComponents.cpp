/*
 * Registers components that serve checks and tests. InstallDevelopmentTools calls it, so the
 * player's executable does not have them in its registry.
 */
#include "app/dev/CheckComponents.h"

#include "devtools/checks/Enemy3DModelCheckerManager.h"
#include "devtools/checks/FixedEnvironment.h"
#include "devtools/checks/TestScripts.h"
#include "devtools/checks/VoiceCheckerManager.h"
#include "devtools/debugoptions/BattleDebugManager.h"
#include "platform/scene/ComponentRegistry.h"

namespace Sorvanta {

void RegisterCheckComponents()
{
    ComponentRegistry::Add<DebugTool::BattleDebugManager, DebugTool::BattleDebugQuestUI>();
    ComponentRegistry::Add<Tools::Enemy3DModelCheckerManager, FixedEnvironment>();
    ComponentRegistry::Add<Tools::VoiceCheckerManager, Tools::VoiceCheckerListItem>();
    // These four have no headers of their own name above; TestScripts.h is the place to look
    // first.
    ComponentRegistry::Add<FPSDisplay, SimpleMovement, MouseFollow, Move>();
}

} // namespace Sorvanta
