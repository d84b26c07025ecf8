/*
 * Registers the components of the sample scenes and the prototype battle. InstallDevelopmentTools
 * calls it after the game's own components are in place and before the first scene loads, so a
 * development scene can name both kinds.
 */
#include "app/dev/SampleComponents.h"

#include "devtools/prototype/BattleProtoCameraWorkController.h"
#include "devtools/prototype/BattleProtoCharaControllers.h"
#include "devtools/prototype/BattleProtoUIManager.h"
#include "devtools/samples/BattleProtoOptionPopup.h"
#include "devtools/samples/BattleSampleManager.h"
#include "devtools/samples/CameraTestManager.h"
#include "devtools/samples/HomeSampleManager.h"
#include "devtools/samples/ScenarioTestManager.h"
#include "devtools/samples/SimpleCameraTestPopup.h"
#include "platform/scene/ComponentRegistry.h"

namespace Sorvanta {

// The using directives stay inside the function, so the three namespaces do not spill into the
// rest of the source. A type name that two of them share would be ambiguous here and would have to
// be written with its namespace.
void RegisterSampleComponents()
{
    using namespace BattleProto;
    using namespace HomeProto;
    using namespace Sample;
    ComponentRegistry::Add<SampleCameraController, CameraTestManager, SimpleCameraTestPopup, SimpleCameraTestItem>();
    ComponentRegistry::Add<BattleSampleManager, SampleEnvironmentCheckManager, BattleProtoOptionPopup>();
    ComponentRegistry::Add<SampleMotionCheckManager>();
    ComponentRegistry::Add<HomeSampleManager, HomeProtoCameraController, HomeProtoPlayerCharaController>();
    ComponentRegistry::Add<HomeProtoCameraManager, HomeProtoUIManager, ScenarioTestManager>();

    ComponentRegistry::Add<BattleProtoManager, BattleProtoPhaseExecutor, BattleProtoScriptExecutor>();
    ComponentRegistry::Add<BattleProtoMasterManager, BattleProtoCameraManager, BattleProtoCameraWorkController>();
    ComponentRegistry::Add<BattleProtoPlayerCharaController, BattleProtoEnemyCharaController>();
    ComponentRegistry::Add<BattleProtoUIManager, BattleProtoPopUps, BattleProtoEnemyPlates>();
    ComponentRegistry::Add<BattleProtoCharaStatus, BattleProtoEnemiesDestroyedUI>();
}

} // namespace Sorvanta
