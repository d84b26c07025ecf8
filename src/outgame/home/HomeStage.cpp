/*
 * Puts the party's models and the camera in place on the home field. A character's model comes
 * from the shared loader, while the camera follows its two anchors.
 */
#include "outgame/home/HomeStage.h"

#include "battle/stage/characters/PlayerChara3DModelController.h"
#include "content/loading/ResourceLoadManager.h"

namespace Sorvanta {

void HomePlayerCharaController::Init(int charaId)
{
    if (const auto model = PlaceModel(ResourceLoadManager::Instance().player3DModelLoader.Get(charaId), charaHolderTr))
        model->PlayHomeIdleAnimation();
}

void HomeCameraController::Initialize(Ref<GameObject> posTr, Ref<GameObject> aimTr)
{
    cameraPosTr = std::move(posTr);
    cameraAimTr = std::move(aimTr);
}

void HomeCameraController::LateUpdate()
{
    // LateUpdate may run before Initialize has supplied the anchors, and until then the object
    // stays where it is.
    if (!cameraPosTr || !cameraAimTr)
        return;
    // The position comes first, because the direction to the aim depends on where the object
    // stands.
    Object().SetPosition(cameraPosTr->Position());
    Object().LookAt(cameraAimTr->Position());
}

} // namespace Sorvanta
