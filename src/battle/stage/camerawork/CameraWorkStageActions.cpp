// The actions of CameraWorkExecutor that reach the characters, the UI and the sound, and that place objects.

#include "battle/stage/camerawork/CameraWorkExecutor.h"

#include "battle/stage/characters/Chara3DModelControllerBase.h"
#include "battle/stage/characters/CharaControllerBase.h"
#include "core/audio/SoundManager.h"
#include "core/base/AnimatorExtension.h"
#include "platform/scene/Template.h"

namespace CameraWork {

using Sorvanta::BattleParticleSourceType;
using Sorvanta::CharaControllerBase;

// Finds the characters on the action's side. For receivers it goes through the records, so a unit
// with two records appears twice in the result.
CameraWorkExecutor::Views CameraWorkExecutor::GetActionSideCharaControllers(const CameraWork& action) const
{
    Views views;
    // The actor's controller is sought on the focus object itself, while a receiver's is sought
    // below the point of its slot.
    if (action.cameraWorkActionSide == CameraWorkActionSide::Actor && actorTr)
        views.push_back(actorTr->GetComponent<CharaControllerBase>());
    if (action.cameraWorkActionSide == CameraWorkActionSide::Receiver) {
        for (const auto& record : cameraWorkOptionInfo.receiverUIEffectList) {
            if (const auto point = focusTrObjectGroup.GetTr(record.isPlayer, true, record.index))
                views.push_back(point->GetComponentInChildren<CharaControllerBase>());
        }
    }
    // A point without a character yields a null entry. Dropping these here lets the callers use
    // each view unchecked.
    std::erase_if(views, [](const auto& view) { return !view; });
    return views;
}

CameraWorkExecutor::Models CameraWorkExecutor::GetActionSideChara3DModelControllers(const CameraWork& action) const
{
    Models models;
    for (const auto& view : GetActionSideCharaControllers(action)) {
        if (const auto model = view->Chara3DModelController())
            models.push_back(model);
    }
    return models;
}

// Tells whether a unit should not play the damage motion, judging by its first record alone. With
// a player as actor, an enemy that avoids is spared, an enemy that does not is hit, and a player
// unit with an effect type other than None is spared.
bool CameraWorkExecutor::IsSparedTheHit(const CharaControllerBase& view) const
{
    const auto& records = cameraWorkOptionInfo.receiverUIEffectList;
    const auto first = std::ranges::find_if(records, [&](const auto& record) {
        return record.isPlayer == view.IsPlayer() && record.index == view.Index();
    });
    // A unit that is not among the receivers has no record to spare it, so its damage motion
    // plays.
    if (first == records.end())
        return false;
    // An attack that also aids the caster's side lists those units among its receivers.
    const bool isOnActorSide = first->isPlayer == (cameraWorkObject->actorFocusSide == CameraTargetSide::Player);
    // The comparison holds for both sides: with an enemy as actor the right-hand test is false, so
    // records with isPlayer false count as the actor's side.
    return first->isAvoidance || (isOnActorSide && first->effectType != Sorvanta::BattleEffectType::None);
}

void CameraWorkExecutor::PlayAnimation(const CameraWork& action)
{
    for (const auto& view : GetActionSideCharaControllers(action)) {
        // Only the Damaged motion is held back; any other motion plays even on a unit that avoids.
        if (action.animationType != CharaAnimationType::Damaged || !IsSparedTheHit(*view))
            view->PlayAnimation(action.animationType);
    }
}

void CameraWorkExecutor::ChangeAnimationSpeed(const CameraWork& action)
{
    for (const auto& model : GetActionSideChara3DModelControllers(action))
        model->ChangeAnimationSpeed(action.animationType, action.animationSpeed);
}

// Passes the run's data on to the callback that belongs to the action type. The record lists are
// filtered at the moment of the call, and a list that comes out empty is still passed on.
void CameraWorkExecutor::ShowUI(const CameraWork& action)
{
    using enum CameraWorkActionType;
    const CameraWorkCallback& to = cameraWorkCallback;
    const CameraWorkOptionInfo& run = cameraWorkOptionInfo;
    const bool isPlayer = cameraWorkObject->actorFocusSide == CameraTargetSide::Player;
    switch (action.actionType) {
    case SkillNameUI: return Call(to.showSkillNameUI, isPlayer, run.skillId, cameraWorkObject->isAnotherSpace);
    case SkillCutInUI: return Call(to.showSkillCutInUI, run.actorCharaId, run.isAwaking);
    case DamageUI: return Call(to.showDamageUI, run.ReceiverInfosForDamageUI());
    case BuffDebuffUI: return Call(to.showBuffDebuffUI, run.ReceiverInfosForBuffDebuffUI());
    case SupportCharaCutIn: return Call(to.showSupportCharaCutIn, run.skillId);
    case BattleResult: return Call(to.showBattleResult);
    case EnemySkillCutInUI: return Call(to.showEnemySkillCutInUI, run.actorFocusIndex);
    default: return;
    }
}

void CameraWorkExecutor::PlayVoice(const CameraWork& action)
{
    // A clip set on the action takes precedence; otherwise the callback gets the acting character
    // and the voice type.
    if (action.soundData.clip)
        SoundManager::Instance().PlayVoice(action.soundData);
    else
        Call(cameraWorkCallback.playCharaVoice, cameraWorkOptionInfo.actorCharaId, action.cameraWorkVoiceType);
}

void CameraWorkExecutor::PlaySound(const CameraWork& action)
{
    SoundManager::Instance().PlaySe(action.soundData);
}

void CameraWorkExecutor::SetCharaTransparent(const CameraWork& action)
{
    Call(cameraWorkCallback.setCharaTransparentAction, action.actionValue, action.duration, action.isRealTime);
}

// Chooses between the action's own template and the one from the tables. An own template stands in
// for the main effect only, so a receiver whose kind is Option1 or Option2 gets nothing from such
// an action. Without one, the tables are asked by skill: the two option kinds go through as they
// are, and every other kind is asked for as Attack.
Asset<Template> CameraWorkExecutor::EffectTemplate(const CameraWork& action, BattleParticleSourceType kind) const
{
    const bool isOptional = kind == BattleParticleSourceType::Option1 || kind == BattleParticleSourceType::Option2;
    if (action.IsTemplateValid())
        return isOptional ? nullptr : action.objectTemplate;
    if (!cameraWorkCallback.getEffectFromMaster)
        return nullptr;
    return cameraWorkCallback.getEffectFromMaster(cameraWorkOptionInfo.skillId,
                                                  isOptional ? kind : BattleParticleSourceType::Attack);
}

void CameraWorkExecutor::InstantiateObject(const CameraWork& action)
{
    const bool isOnActor = action.cameraWorkActionSide == CameraWorkActionSide::Actor;
    // The focus type matters only for receivers. An action on the actor, or on the receivers as a
    // group, places a single object at one point.
    if (isOnActor || action.cameraWorkActionFocusType != CameraWorkActionFocusType::Each)
        return PlaceEffect(EffectTemplate(action, BattleParticleSourceType::Attack), isOnActor ? actorTr : receiverTr,
                           action);
    // One record per unit is used, so a unit with several records gets one object, of the kind its
    // first record names.
    for (const auto& record : cameraWorkOptionInfo.ReceiverInfosForEffect()) {
        PlaceEffect(EffectTemplate(action, record.particleSourceType),
                    focusTrObjectGroup.GetTr(record.isPlayer, true, record.index), action);
    }
}

void CameraWorkExecutor::PlaceEffect(const Asset<Template>& effect, const Ref<GameObject>& point,
                                     const CameraWork& action)
{
    // A missing effect or an empty slot is a normal case and simply places nothing.
    const Ref<GameObject> object = effect && point ? effect->Instantiate(point) : nullptr;
    if (!object)
        return;
    // Position and angle are local, so they count from the point and its orientation, not from the
    // world's origin.
    object->SetLocalPosition(action.instantiatePos);
    object->SetLocalEulerAngles(action.instantiateAngle);
    if (cameraWorkObject->isAnotherSpace)
        object->SetLayerRecursively(Layer::CutScene);
    generatedObjectTrList.push_back(object);
}

void CameraWorkExecutor::CreateAnimationObject(const CameraWork& action)
{
    // The object hangs on the focus, so without a focus there is nothing to attach it to.
    if (!action.IsTemplateValid() || !focusTr)
        return;
    animationObjectTr = action.objectTemplate->Instantiate(focusTr);
    animationObjectTr->SetLocalPosition(Vector3(0));
    animationObjectTr->SetLocalRotation(noRotation);
    SetAnimationCameraPosAndAim(action);
    // Copies the animated markers to the rig for as long as the run's subscriptions last. The
    // fields are read anew on each call, so a later SwitchAnimationCamera takes effect without a
    // new subscription. Each marker is tested by itself, so an animation may drive only the
    // position or only the aim.
    Listen(TimedStreamExtensions::PreLateStepAsObservable(*animationObjectTr), [this] {
        if (animationCameraPosTr)
            cameraPosTr->SetPosition(animationCameraPosTr->Position());
        if (animationCameraAimTr)
            cameraAimTr->SetPosition(animationCameraAimTr->Position());
    }).AddTo(mainDisposable);
    if (auto* animator = animationObjectTr->GetComponent<Animator>())
        AnimatorExtension::DestroyWhenFinished(*animator);
}

// An empty or unknown name leaves the current marker in place. An action that names only a new aim
// therefore keeps the position marker.
void CameraWorkExecutor::SetAnimationCameraPosAndAim(const CameraWork& action)
{
    const auto lookUp = [this](const std::string& name, Ref<GameObject>& marker) {
        if (GameObject* found = animationObjectTr && !name.empty() ? animationObjectTr->Find(name) : nullptr)
            marker = found;
    };
    lookUp(action.cameraPosName, animationCameraPosTr);
    lookUp(action.cameraAimName, animationCameraAimTr);
}

// Lets an action that comes due before the animation object exists wait for it. The wait belongs
// to mainDisposable and ends with it.
void CameraWorkExecutor::WhenAnimationObjectExists(Action then)
{
    Listen(When([this] { return static_cast<bool>(animationObjectTr); }), std::move(then)).AddTo(mainDisposable);
}

void CameraWorkExecutor::SwitchAnimationCamera(const CameraWork& action)
{
    // The action is captured by value, since the callback may run after this call has returned.
    WhenAnimationObjectExists([this, action] { SetAnimationCameraPosAndAim(action); });
}

void CameraWorkExecutor::InstantiateOnAnimation(const CameraWork& action)
{
    WhenAnimationObjectExists([this, action] {
        // Nothing is created if the mount point is not found or the action has no template.
        if (GameObject* mount = animationObjectTr->Find(action.nullName); mount && action.IsTemplateValid())
            action.objectTemplate->Instantiate(mount);
    });
}

} // namespace CameraWork
