/*
 * Sets up the home sample once the game is initialized, then switches between two groups of its
 * UI. The field arrives through a callback, TakePlaces, which gives the camera its two spots and
 * moves the characters to the field's places. The camera controller then follows those spots every
 * frame.
 */
#include "devtools/samples/HomeSampleManager.h"

#include "battle/stage/characters/PlayerChara3DModelController.h"
#include "battle/stage/environment/FieldManager.h"
#include "core/scenes/TransitionManager.h"
#include "core/state/GameManager.h"
#include "devtools/samples/SampleScene.h"
#include "platform/ui/Button.h"

namespace HomeProto {
namespace {

constexpr int fieldId = 1;

} // namespace

void HomeProtoCameraController::Describe(Fields<HomeProtoCameraController>& fields)
{
    fields.Add("aimStart", &HomeProtoCameraController::aimStart);
    fields.Add("posStart", &HomeProtoCameraController::posStart);
}

void HomeProtoCameraController::Initialize(Ref<GameObject> positionSpot, Ref<GameObject> aimSpot)
{
    cameraPosTr = std::move(positionSpot);
    cameraAimTr = std::move(aimSpot);
    aimCounter = aimStart;
    posCounter = posStart;
}

void HomeProtoCameraController::LateUpdate()
{
    // The spots come with the field, so until Initialize has been given both, the camera stays
    // where it is.
    if (!cameraPosTr || !cameraAimTr)
        return;
    // The position is copied in local space but the aim is read in world space. The camera stands
    // exactly on its spot only while the parents of both have the same transform.
    Object().SetLocalPosition(cameraPosTr->LocalPosition());
    Object().LookAt(cameraAimTr->Position());
}

void HomeProtoPlayerCharaController::Init()
{
    playerChara3DModelController = Object().GetComponentInChildren<PlayerChara3DModelController>();
    // A place without a model is allowed, and is left as it is.
    if (!playerChara3DModelController)
        return;
    playerChara3DModelController->SetSkirtSpringBoneEnabled(false);
    playerChara3DModelController->PlayHomeIdleAnimation();
}

void HomeSampleManager::Describe(Fields<HomeSampleManager>& fields)
{
    fields.Require("cameraController", &HomeSampleManager::cameraController);
    fields.Require("environmentCheckManager", &HomeSampleManager::environmentCheckManager);
    fields.Require("playerCharaControllers", &HomeSampleManager::playerCharaControllers);
    fields.Require("battleProtoButton", &HomeSampleManager::battleProtoButton);
    fields.Require("homeProtoUiButton", &HomeSampleManager::homeProtoUiButton);
    fields.Require("settingsUiButton", &HomeSampleManager::settingsUiButton);
    fields.Require("homeProtoUiGroup", &HomeSampleManager::homeProtoUiGroup);
    fields.Require("settingUiGroup", &HomeSampleManager::settingUiGroup);
}

void HomeSampleManager::Start()
{
    GameManager::Instance().InitializedEvent().Add(Bound(&HomeSampleManager::Initialize));
}

void HomeSampleManager::Initialize()
{
    // TakePlaces runs when the field calls back, so it must not count on anything the lines below
    // have done. It needs only the camera controller and the character list.
    FieldManager::Instance()->SetHomeField(fieldId, Bound(&HomeSampleManager::TakePlaces));
    TransitionManager::FadeIn();
    environmentCheckManager->Initialize(Sample::FitScreenToDevice());
    SetActive(HomeUIMode::HomeProto);
    for (const Ref<HomeProtoPlayerCharaController>& controller : playerCharaControllers)
        controller->Init();

    OnClick(battleProtoButton, [] { Sample::MoveToSampleScene("BattleSample"); });
    OnClick(homeProtoUiButton, [this] { SetActive(HomeUIMode::HomeProto); });
    OnClick(settingsUiButton, [this] { SetActive(HomeUIMode::Settings); });
}

// Both groups are set at each call, so choosing the one already shown changes nothing. The field,
// the camera and the characters are not touched.
void HomeSampleManager::SetActive(HomeUIMode mode)
{
    homeProtoUiGroup->SetActive(mode == HomeUIMode::HomeProto);
    settingUiGroup->SetActive(mode == HomeUIMode::Settings);
}

std::vector<Ref<GameObject>> HomeSampleManager::CharaTrs() const
{
    std::vector<Ref<GameObject>> places;
    // The order is that of playerCharaControllers, and TakePlaces relies on it to pair characters
    // with spots.
    for (const Ref<HomeProtoPlayerCharaController>& controller : playerCharaControllers)
        places.emplace_back(controller->Object());
    return places;
}

void HomeSampleManager::TakePlaces(Ref<HomeFieldController> field)
{
    // Without a field, the camera gets no spots and the characters keep the positions the scene
    // gave them.
    if (!field)
        return;
    cameraController->Initialize(field->cameraPosTr, field->cameraAimTr);
    const std::vector<Ref<GameObject>> places = CharaTrs();
    // Pairs go up to the end of the shorter list: with four characters and three spots, the first
    // three move and the fourth stays. Only the position is taken over, not the rotation.
    for (size_t index = 0; index < std::min(places.size(), field->charaTrs.size()); ++index)
        places[index]->SetPosition(field->charaTrs[index]->Position());
}

} // namespace HomeProto
