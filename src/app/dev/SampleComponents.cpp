#include "app/dev/SampleComponents.h"

#include "devtools/prototype/BattleProtoCharaControllers.h"
#include "devtools/prototype/BattleProtoMasters.h"
#include "devtools/samples/CameraTestManager.h"
#include "devtools/samples/SampleCameraController.h"
#include "devtools/samples/SimpleCameraTestPopup.h"
#include "platform/scene/ComponentRegistry.h"

namespace Sorvanta {

void RegisterSampleComponents()
{
    using namespace BattleProto;
    using namespace Sample;
    ComponentRegistry::Add<SampleCameraController, CameraTestManager, SimpleCameraTestPopup, SimpleCameraTestItem>();
    ComponentRegistry::Add<BattleProtoPlayerCharaController, BattleProtoEnemyCharaController>();
    ComponentRegistry::Add<BattleProtoMasterManager>();
}

} // namespace Sorvanta
