/*
 * Registers the components that make up the battle stage: characters, field, environment, image
 * effects, camera and battle flow. The battle's UI parts have their own list in
 * RegisterBattleUIComponents, except for BattleUIScene, which is registered here with the flow.
 */
#include "app/components/Components.h"

#include "battle/stage/camerawork/BattleCameraController.h"
#include "battle/stage/camerawork/BattleCameraWorkManager.h"
#include "battle/stage/camerawork/CameraFocusTrManager.h"
#include "battle/stage/characters/BattleEnemyCharaController.h"
#include "battle/stage/characters/BattlePlayerCharaController.h"
#include "battle/stage/characters/FitToCharacter.h"
#include "battle/stage/environment/ColorGrading.h"
#include "battle/stage/environment/EnvironmentManager.h"
#include "battle/stage/environment/FieldManager.h"
#include "battle/stage/environment/ImageEffectManager.h"
#include "battle/stage/environment/PencilContour.h"
#include "battle/stage/environment/PostProcessPencil.h"
#include "battle/stage/environment/Snow.h"
#include "battle/stage/flow/BattlePhaseExecutor.h"
#include "battle/stage/flow/BattleScene.h"
#include "battle/stage/flow/BattleScriptExecutor.h"
#include "battle/stage/flow/BattleUIScene.h"
#include "platform/scene/ComponentRegistry.h"

namespace Sorvanta {

void RegisterStageComponents()
{
    ComponentRegistry::Add<BattlePlayerCharaController, BattleEnemyCharaController, FitToCharacter>();
    // The four model controllers have no headers named after them above. They come in through the
    // other stage headers, so keep those even where their names seem unused.
    ComponentRegistry::Add<PlayerChara3DModelController, EnemyChara3DModelController>();
    ComponentRegistry::Add<EnemyLegacyChara3DModelController, EnemyPlayerChara3DModelController>();
    ComponentRegistry::Add<FieldManager, BattleFieldController, HomeFieldController>();
    // PostProcessPencil lives in the Sample namespace but belongs to the normal game's list, not
    // to the development samples, so it is registered in every run.
    ComponentRegistry::Add<EnvironmentManager, ImageEffectManager, Sample::PostProcessPencil>();
    ComponentRegistry::Add<Snow, ColorGrading, PencilContour>();
    // CameraWorkObject, from the same namespace, is missing here because it is an asset type;
    // InstallHooks hands it to the camera work loader instead.
    ComponentRegistry::Add<CameraWork::CameraWorkExecutor, CameraWork::SimpleCameraWorkExecutor>();
    ComponentRegistry::Add<BattleCameraController, BattleCameraWorkManager, CameraFocusTrManager>();
    ComponentRegistry::Add<BattleScene, BattlePhaseExecutor, BattleScriptExecutor, BattleUIScene>();
}

} // namespace Sorvanta
