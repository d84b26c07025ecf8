/*
 * Places the rig from two marker objects once in each frame, so whatever moves the markers moves
 * the camera.
 */
#include "battle/stage/camerawork/BattleCameraController.h"

#include "platform/data/Fields.h"

namespace Sorvanta {

void BattleCameraController::Describe(Fields<BattleCameraController>& fields)
{
    fields.Require("cameraPos", &BattleCameraController::cameraPos);
    fields.Require("cameraAim", &BattleCameraController::cameraAim);
}

void BattleCameraController::Initialize()
{
    Listen(EveryFrame(Phase::Late), [this] { Follow(); });
}

void BattleCameraController::Follow()
{
    // The move comes before the turn, since LookAt aims from where the rig stands.
    Object().SetLocalPosition(cameraPos->LocalPosition());
    Object().LookAt(cameraAim->LocalPosition());
}

} // namespace Sorvanta
