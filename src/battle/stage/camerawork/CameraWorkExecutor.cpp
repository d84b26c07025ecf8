// The course of a run: its focus, its timers and its end.

#include "battle/stage/camerawork/CameraWorkExecutor.h"

#include "platform/data/Fields.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/system/Clock.h"

namespace CameraWork {

using namespace TimedStreamExtensions;

void CameraWorkExecutor::Describe(Fields<CameraWorkExecutor>& fields)
{
    fields.Inherit<CameraRigDriver>();
    fields.Require("cameraFilterTr", &CameraWorkExecutor::cameraFilterTr);
}

void CameraWorkExecutor::OnCreate()
{
    mainCamera = cameraTr->GetComponent<Camera>();
    // Without a renderer the material stays empty, and the filter actions then do nothing.
    if (auto* renderer = cameraFilterTr->GetComponent<MeshRenderer>())
        cameraFilterMaterial = renderer->OwnMaterial();
    // The time scale is the whole game's, and must not stay changed when the scene is left in mid-run.
    Own(Subscription::Of([this] {
        if (!isFinished)
            Time::SetScale(1);
    }));
}

void CameraWorkExecutor::Initialize(const CameraFocusTrObjectGroup& group, CameraWorkCallback callback)
{
    // A copy of the group: entries added to the source later are not seen here.
    focusTrObjectGroup = group;
    cameraWorkCallback = std::move(callback);
}

void CameraWorkExecutor::Execute(Asset<CameraWorkObject> cameraWork, CameraWorkOptionInfo optionInfo,
                                 Completed onCompleted)
{
    // Drops a run in progress: its timers are cleared, and its callback is replaced below without
    // being called.
    Release();
    // Release leaves a pending skip report alone, so it is cancelled separately; otherwise it
    // could arrive during the new run.
    skipReport.Dispose();
    // Without an asset the run is an empty one, which still reports.
    cameraWorkObject = cameraWork ? std::move(cameraWork)
                                  : std::make_shared<CameraWorkObject>(CameraWorkObject{.cameraWorkLength = 0});
    cameraWorkOptionInfo = std::move(optionInfo);
    onRunCompleted = std::move(onCompleted);
    // Must follow Release, which sets the flag to true.
    isFinished = false;
    ResolveFocus();

    // The length and the action delays count in real time, so a TimeScale action does not stretch
    // the run.
    Listen(TimerAsObservable(*this, cameraWorkObject->cameraWorkLength, true), nullptr, [this] {
        // Finish comes before the report, because the callback may start another run, which a
        // later Finish would end.
        Finish();
        CallOnce(onRunCompleted, false);
    }).AddTo(mainDisposable);
    for (const CameraWork& action : cameraWorkObject->cameraWorkList) {
        if (action.isActive)
            Schedule(action);
    }
}

void CameraWorkExecutor::ResolveFocus()
{
    const CameraWorkObject& work = *cameraWorkObject;
    // This search matches the side exactly, so None or Both finds just an entry stored with that
    // side.
    const auto* actors = focusTrObjectGroup.Find(work.actorFocusSide, CameraFocusType::Singular);
    actorTr = actors ? actors->Point(cameraWorkOptionInfo.actorFocusIndex) : nullptr;
    if (const auto* receivers = focusTrObjectGroup.Find(work.receiverFocusSide, work.receiverFocusType))
        receiverTr = receivers->Point(cameraWorkOptionInfo.receiverFocusIndex);
    focusTr = actorTr;
    if (!work.isPlayerSideCameraFixed || !actorTr || !receiverTr)
        return;

    const bool isPlayerActing = work.actorFocusSide == CameraTargetSide::Player;
    // The base is made at the actor when a player acts, and at the receiver otherwise, and faces
    // the other of the two. With a player and an enemy, the offsets are thus measured from the
    // player's end in both cases.
    playerSideCameraBase = GameObject::Create("PlayerSideCameraBase", isPlayerActing ? actorTr : receiverTr);
    playerSideCameraBase->LookAt((isPlayerActing ? receiverTr : actorTr)->Position());
    focusTr = playerSideCameraBase;
}

void CameraWorkExecutor::Schedule(const CameraWork& action)
{
    // The timer holds the asset, since the action's own callbacks may end the run.
    const auto play = [this, &action, asset = cameraWorkObject] {
        // An action on the skip list plays only if it is still there: erase returns 1 when the
        // timer comes first, and 0 when FinishImmediately has already taken the list.
        if (!action.DoImmediateWhenSkipped() || std::erase(doImmediateCameraWorkListWhenSkipped, &action))
            PlayCameraWork(action);
    };
    Listen(TimerAsObservable(*this, action.delayBeforeStart, true), nullptr, play).AddTo(mainDisposable);
    if (action.DoImmediateWhenSkipped())
        doImmediateCameraWorkListWhenSkipped.push_back(&action);
}

void CameraWorkExecutor::FinishImmediately(float delay)
{
    if (isFinished)
        return;
    // Taking the list away first keeps the timers from playing these actions again. They run
    // before Finish, because some actions do nothing once isFinished is set.
    for (const CameraWork* action : std::exchange(doImmediateCameraWorkListWhenSkipped, {}))
        PlayCameraWork(*action);
    // Must precede Finish, which may release the work whose list is read here.
    ApplyFinalFilterColor();
    Finish();
    // The callback is moved out, so it cannot be called a second time. The report lies outside the
    // sets that Release clears, and so it survives a release during the delay.
    skipReport = Listen(AfterSeconds(delay), [report = std::exchange(onRunCompleted, nullptr)] { Call(report, true); });
}

void CameraWorkExecutor::Finish()
{
    isFinished = true;
    // The fade that closes a cut scene runs in game time.
    Time::SetScale(1);
    // In another space the last picture has to stay until the screen is covered, and the owner of
    // the run calls Release then.
    if (!cameraWorkObject->isAnotherSpace)
        Release();
}

void CameraWorkExecutor::Release()
{
    // The timers go first, since a tween still running would write to the objects and values that
    // are reset next.
    ClearAllDisposable();
    InitializeObjects();
    InitializeValue();
    isFinished = true;
    cameraWorkObject = nullptr;
    cameraWorkOptionInfo = {};
}

void CameraWorkExecutor::ClearAllDisposable()
{
    for (DisposableSet* set : {&mainDisposable, &cameraMoveDisposable, &cameraAimDisposable, &filterDisposable})
        set->Clear();
}

void CameraWorkExecutor::InitializeObjects()
{
    // The two single objects join the list, so that one loop destroys what the run has made; empty
    // references are skipped.
    generatedObjectTrList.insert(generatedObjectTrList.end(), {animationObjectTr, playerSideCameraBase});
    for (const Ref<GameObject>& object : std::exchange(generatedObjectTrList, {})) {
        if (object)
            object->Destroy();
    }
}

void CameraWorkExecutor::InitializeValue()
{
    if (mainCamera)
        mainCamera->fieldOfView = defaultFieldOfView;
    cameraTr->SetLocalRotation(noRotation);
    // Roll and shake live in the camera's own local placement, so zeroing it undoes them. The
    // markers stay where the run left them.
    cameraTr->SetLocalPosition(Vector3(0));
    Time::SetScale(1);
    // The entries point into the work's list, which may be freed when Release drops the work.
    doImmediateCameraWorkListWhenSkipped.clear();
    animationCameraPosTr = animationCameraAimTr = nullptr;
}

void CameraWorkExecutor::PlayCameraWork(const CameraWork& action)
{
    using enum CameraWorkActionType;
    // Without a default label, a compiler that checks enum switches can point out a new action
    // type that has no case.
    switch (action.actionType) {
    case CameraMove:
    case CameraAimMove: return MoveCamera(action);
    case CameraZRotate: return RotateCameraZ(action);
    case CameraShake: return ShakeCamera(action);
    case CameraFov: return ChangeCameraFov(action);
    // Inside this switch the bare name means the enumerator brought in by using enum, so methods
    // with the same name need this->.
    case SetCameraPosAndAim: return this->SetCameraPosAndAim(action);
    case SwitchFocusToReceiver: return this->SwitchFocusToReceiver(action);
    case SwitchFocusToActor: return this->SwitchFocusToActor(action);
    case Animation: return PlayAnimation(action);
    case AnimationSpeed: return ChangeAnimationSpeed(action);
    case TimeScale: return ChangeTimeScale(action);
    case CameraFilterColor: return ChangeCameraFilterColor(action);
    case SkillNameUI:
    case SkillCutInUI:
    case DamageUI:
    case BuffDebuffUI:
    case SupportCharaCutIn:
    case BattleResult:
    case EnemySkillCutInUI: return ShowUI(action);
    case Voice: return PlayVoice(action);
    case Sound: return PlaySound(action);
    case Instantiate: return InstantiateObject(action);
    case CharaTransparent: return SetCharaTransparent(action);
    case AnimationObject: return CreateAnimationObject(action);
    case SwitchAnimationCamera: return this->SwitchAnimationCamera(action);
    case InstantiateOnAnimation: return this->InstantiateOnAnimation(action);
    case ChangeCharaFace: return this->ChangeCharaFace(action);
    case None: return;
    }
}

void CameraWorkExecutor::Tween(const CameraWork& action, DisposableSet& set, std::function<void(float)> apply)
{
    // With no duration the end is applied at once and nothing enters the set, so there is nothing
    // to clear later.
    if (action.HasNoDuration())
        return apply(1);
    const auto progress = TweenAsObservable(*this, 0, 1, action.duration, action.easeType, action.isRealTime);
    // Completion applies 1 once more, so the exact end is reached even if the last step fell
    // short. The function passed in must therefore bear being called with 1 twice.
    Listen(progress, apply, [apply] { apply(1); }).AddTo(set);
}

} // namespace CameraWork
