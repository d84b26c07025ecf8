/*
 * Sets up the motion-check mode and runs what lies outside its full camera works: swapping
 * characters, playing motions on the party's models, orbiting and zooming, and replaying simple
 * camera works. Initialize stores the focus group, prepares the players, brings the slots in line
 * with the deck and binds the input last. The deck belongs to the BattleProtoModel singleton and
 * is read again wherever a slot's character matters, so no second copy has to be kept in step.
 * Model reloads report back through callbacks, and the last one outstanding initializes the
 * players again.
 */
#include "devtools/samples/SampleMotionCheckManager.h"

#include "core/base/InputManager.h"
#include "core/state/GameHooks.h"
#include "core/ui/UIComponentExtensions.h"
#include "core/ui/popups/PopupManager.h"
#include "devtools/prototype/BattleProtoCameraWorkController.h"
#include "devtools/prototype/BattleProtoModel.h"
#include "devtools/samples/SimpleCameraTestPopup.h"
#include "platform/data/Fields.h"
#include "platform/system/Screen.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Sample {
namespace {

using namespace UIComponentExtensions;
using BattleProto::BattleProtoModel;
using BattleProto::BattleProtoPlayerCharaController;
using CameraStatus = SampleCameraController::CameraStatus;

constexpr float swapThrottleSeconds = 0.5f;
constexpr int replayThrottleFrames = 30;
// For each pixel that the fingers move.
constexpr float orbitRate = -0.02f;
constexpr float zoomRate = 0.1f;
constexpr std::array focusCycle{CameraStatus::Player1Focus, CameraStatus::Player2Focus, CameraStatus::Player3Focus,
                                CameraStatus::EnemyFocus};

const std::vector<int>& Deck()
{
    return BattleProtoModel::Instance().DeckCharaIdList();
}

} // namespace

void SampleMotionCheckManager::Describe(Fields<SampleMotionCheckManager>& fields)
{
    using Self = SampleMotionCheckManager;
    fields.Inherit<BattleProtoPopUps>();
    fields.Require("motionCheckObj", &Self::motionCheckObj);
    fields.Require("touchAreaImage", &Self::touchAreaImage);
    fields.Require("sampleCameraController", &Self::sampleCameraController);
    fields.Require("enemyControllers", &Self::enemyControllers);
    fields.Require("charaTrs", &Self::charaTrs);
    fields.Require("mainCamera", &Self::mainCamera);
    fields.Require("menuUiGroupTr", &Self::menuUiGroupTr);
    fields.Require("cutInMenuUiGroupTr", &Self::cutInMenuUiGroupTr);
    fields.Require("battleResultWinTemplate", &Self::battleResultWinTemplate);

    fields.Require("switchEnemyButton", &Self::switchEnemyButton);
    fields.Require("switchCharaButton", &Self::switchCharaButton);
    fields.Require("switchActionCharaButton", &Self::switchActionCharaButton);
    fields.Require("actionCharaNameText", &Self::actionCharaNameText);
    fields.Require("charaSelectButtons", &Self::charaSelectButtons);
    fields.Require("pickMarkObjs", &Self::pickMarkObjs);
    fields.Require("simpleCameraTestButton", &Self::simpleCameraTestButton);
    fields.Require("simpleCameraTestAgainButton", &Self::simpleCameraTestAgainButton);
    fields.Require("attack1Button", &Self::attack1Button);
    fields.Require("attack2Button", &Self::attack2Button);
    fields.Require("magicButton", &Self::magicButton);
    fields.Require("damagedButton", &Self::damagedButton);
    fields.Require("stunnedButton", &Self::stunnedButton);
    fields.Require("winButton", &Self::winButton);
    fields.Require("idleButton", &Self::idleButton);
    DescribeCameraWorks(fields);
}

void SampleMotionCheckManager::Initialize(const CameraWork::CameraFocusTrObjectGroup& group)
{
    // Has to come first, because InitializeCameraWork hands this group to the executor and builds
    // the callbacks from it.
    focusTrObjectGroup = group;
    InitializeCameraWork();
    ShowMenu(true);
    Call(GameHooks::Instance().setShaderScreenRatio, Screen::Current().Aspect());

    InitializePlayers();
    // The deck outlives the scene, whose layout knows nothing of the swaps of an earlier visit.
    for (int slot = 0; slot < std::ssize(Deck()); ++slot) {
        // The scene places character slot + 1 in each slot, so only slots that differ are
        // reloaded: a deck of 1, 5, 3 reloads slot 1 alone.
        if (Deck()[slot] != slot + 1)
            ReloadSlot(slot, Deck()[slot]);
    }
    for (const auto& enemy : enemyControllers)
        enemy->Initialize();

    Listen(Trigger().OnPointerDown(), [this] { OnPressed(); });
    // The image's running state is part of the condition, so two fingers on a hidden mode start no
    // zoom. Only the change to true is acted on, since the zoom ends by itself.
    Watch([this] { return touchAreaImage->IsRunning() && InputManager::IsDoubleTap(); },
          [this](bool isPinching) {
              if (isPinching)
                  Pinch();
          });
    BindCastButtons();
    BindMotionButtons();
    BindCameraButtons();
    BindCameraWorkButtons();
}

void SampleMotionCheckManager::SetActive(bool isActive)
{
    motionCheckObj->SetActive(isActive);
    if (isActive)
        return;
    // The director is cancelled first, then the work is ended here, which also runs its completion
    // action, such as turning the actor back. Should Cancel already have led to EndCameraWork, the
    // emptied optional keeps that action from running twice.
    if (onCameraWorkEnded) {
        BattleProto::Director().Cancel();
        EndCameraWork();
    }
    // Takes down win panels whose time has not run out yet.
    resultUis.Clear();
}

void SampleMotionCheckManager::ChangeChara(int charaId)
{
    // Zero stands for no pick, so character ids have to start at 1. Pressing the picked character
    // again leaves it picked.
    if (changeCharaSourceId == 0 || changeCharaSourceId == charaId) {
        changeCharaSourceId = charaId;
        return;
    }
    const int pickedId = std::exchange(changeCharaSourceId, 0);
    for (int slot = 0; slot < std::ssize(Deck()); ++slot) {
        // Each slot is visited once and read just before it changes, so nothing is swapped back.
        // With deck 1, 2, 3, picking 1 and then 3 gives 3, 2, 1. With 1 and then 5, slot 0 takes 5
        // and character 1 leaves the deck; if neither is in the deck, nothing reloads.
        if (const int id = Deck()[slot]; id == pickedId || id == charaId)
            ReloadSlot(slot, id == pickedId ? charaId : pickedId);
    }
    // Runs after the loop so that it works from the finished swap, and does not wait for the
    // reload callbacks.
    BattleProtoModel::Instance().InitializeCharaDataList();
}

void SampleMotionCheckManager::InitializePlayers()
{
    for (auto* slot : BattleProto::ComponentsAt<BattleProtoPlayerCharaController>(charaTrs))
        slot->Init();
}

void SampleMotionCheckManager::OnPressed()
{
    // The start position is taken at the press, so the first frame already measures from there. A
    // drag of 50 pixels to the right gives x = 50 * -0.02 = -1.
    const auto orbit = [this, previous = Input::PointerPosition()]() mutable {
        const Vector2 moved = Input::PointerPosition() - previous;
        previous = Input::PointerPosition();
        sampleCameraController->MoveCameraWhenFocusMode(moved.x * orbitRate, moved.y * orbitRate, 0);
    };
    // Ends once the touch is no longer a single one, so after a second finger has come down the
    // orbit resumes only with a new press.
    Listen(EveryFrame().TakeWhile(InputManager::IsSingleTap), orbit);
}

void SampleMotionCheckManager::Pinch()
{
    // The distances count in pairs that do not overlap.
    const auto zoom = [this, earlier = std::optional<float>()]() mutable {
        // For distances of 200, 230, 260 and 300 in four frames, the first is stored, the second
        // zooms by 30 * 0.1 = 3 and clears the store, the third is stored, and the fourth zooms by
        // 40 * 0.1 = 4.
        const float distance = InputManager::DoubleDistance();
        if (earlier)
            sampleCameraController->MoveCameraWhenFocusMode(0, 0, (distance - *earlier) * zoomRate);
        earlier = earlier ? std::nullopt : std::optional(distance);
    };
    Listen(EveryFrame().TakeWhile(InputManager::IsDoubleTap), zoom);
}

void SampleMotionCheckManager::BindCastButtons()
{
    // Each handler copies its id while the loop counts up, so the order of the buttons in the
    // scene decides which character each one stands for.
    for (int charaId = 1; const Ref<Button>& button : charaSelectButtons)
        Listen(OnClickAsObservableWithTime(*button, swapThrottleSeconds), [this, id = charaId++] { ChangeChara(id); });
    Watch([this] { return changeCharaSourceId; },
          [this](int pickedId) {
              // The marks are numbered from 1 like the buttons, so a picked id of 0 matches none
              // and switches them all off.
              for (int charaId = 1; const Ref<GameObject>& mark : pickMarkObjs)
                  mark->SetActive(charaId++ == pickedId);
          });

    // Wraps at the number of slots: with three, slot 2 is followed by (2 + 1) % 3 = 0.
    OnEveryPress(switchActionCharaButton,
                 [this] { actionCharaIndex = (actionCharaIndex + 1) % static_cast<int>(charaTrs.size()); });
    // Watches the id and not the slot, so the name follows a change of acting slot as well as a
    // swap that puts another character into it. An id without a row leaves the old name standing.
    Watch([this] { return ActionCharaId(); },
          [this](int charaId) {
              if (const auto* row = BattleProto::Masters().CharaMaster().GetCharaDataById(charaId))
                  actionCharaNameText->SetText(row->charaName);
          });

    OnEveryPress(switchEnemyButton, [this] {
        for (const auto& enemy : enemyControllers)
            enemy->SwitchInfo();
    });
}

void SampleMotionCheckManager::BindMotionButtons()
{
    const auto playOnPress = [this](const Ref<Button>& button, void (Model::*play)()) {
        // std::function accepts the member pointer and calls it on each model that ForEachModel
        // passes in.
        OnEveryPress(button, [this, play] { ForEachModel(play); });
    };
    playOnPress(attack1Button, &Model::PlayAttack1Animation);
    playOnPress(attack2Button, &Model::PlayAttack2Animation);
    playOnPress(magicButton, &Model::PlayMagicAnimation);
    playOnPress(damagedButton, &Model::PlayDamagedAnimation);
    playOnPress(stunnedButton, &Model::PlayStunnedAnimation);
    playOnPress(winButton, &Model::PlayWinAnimation);
    // Each press flips the whole party between the sick and the normal idle; isSick starts false,
    // so the first press makes them sick. The flag reaches the models before the matching motion
    // starts.
    OnEveryPress(idleButton, [this] {
        isSick = !isSick;
        ForEachModel([this](Model& model) { model.SetSick(isSick); });
        ForEachModel(isSick ? &Model::PlaySickAnimation : &Model::PlayBattleIdleAnimation);
    });
}

void SampleMotionCheckManager::BindCameraButtons()
{
    // The count lives in the handler: the first press focuses player 1, the fourth the enemy, and
    // the fifth wraps to player 1 because 4 % 4 is 0. Nothing resets it, so the cycle continues
    // where it stopped even if the camera was used otherwise in between.
    OnEveryPress(switchCharaButton, [this, pressCount = size_t{0}]() mutable {
        sampleCameraController->SwitchFocusChara(focusCycle[pressCount++ % focusCycle.size()]);
    });
    OnEveryPress(simpleCameraTestButton, [this] {
        sampleCameraController->SetCameraAsCameraWork(false);
        // Must be taken before a simple camera work moves the rig, since this is the pose that the
        // replay button returns to.
        sampleCameraController->MemorizeCameraPosAndAim();
        // The choice is stored as well as played, so that the replay button can repeat it without
        // the popup.
        const auto choose = [this](CameraWork::SimpleCameraWorkType type, int index) {
            simpleCameraWorkType = type;
            simpleCameraWorkIndex = index;
            PlaySimpleCameraWork();
        };
        PopupManager::Instance().Open<SimpleCameraTestPopup>()->SetUp(Bound(choose));
    });
    Listen(OnClickAsObservableWithFrame(*simpleCameraTestAgainButton, replayThrottleFrames), [this] {
        sampleCameraController->SetCameraAsCameraWork(false);
        sampleCameraController->BackToMemorizedPosAndAim();
        PlaySimpleCameraWork();
    });
}

void SampleMotionCheckManager::OnEveryPress(const Ref<Button>& button, Action action)
{
    Listen(button->OnClick(), std::move(action));
}

// On the touch area, so that it stops taking touches when the mode is hidden.
Control& SampleMotionCheckManager::Trigger() const
{
    // An existing Control is reused, so a second call does not add another to the same object.
    Control* trigger = touchAreaImage->GetComponent<Control>();
    return trigger ? *trigger : touchAreaImage->Object().AddComponent<Control>();
}

void SampleMotionCheckManager::ForEachModel(const std::function<void(Model&)>& use) const
{
    for (Model* model : BattleProto::ComponentsAt<Model>(charaTrs)) {
        // A slot without a model yields a null entry, which is skipped.
        if (model)
            use(*model);
    }
}

void SampleMotionCheckManager::ReloadSlot(int slot, int charaId)
{
    BattleProtoModel::Instance().ChangeChara(slot, charaId);
    // Counted before the reload is requested, so a callback that comes at once still finds its own
    // count. When a swap has two reloads pending, the first to finish leaves 1, and the second
    // reaches 0 and initializes the players once for both.
    ++reloadsUnderWay;
    charaTrs.at(slot)->GetComponent<BattleProtoPlayerCharaController>()->ReloadChara(charaId, Bound([this] {
                                                                                         if (--reloadsUnderWay == 0)
                                                                                             InitializePlayers();
                                                                                     }));
}

int SampleMotionCheckManager::ActionCharaId() const
{
    // at() throws when the index lies outside the deck. The index cycles over charaTrs, so the
    // deck needs an entry for each of those slots.
    return Deck().at(actionCharaIndex);
}

// Sets neither the camera status nor the pose, so both callers see to that beforehand: the test
// button when it opens the popup, the replay button right before this call.
void SampleMotionCheckManager::PlaySimpleCameraWork()
{
    BattleProto::Director().StartSimpleCameraWork(simpleCameraWorkType, simpleCameraWorkIndex);
}

} // namespace Sample
