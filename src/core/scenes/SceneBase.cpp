/*
 * Takes a scene from start to end as a chain of callbacks. StartScene goes through LoadResources,
 * Initialize, the shared camera and "Show", then calls back and runs OnAnimationEnd.
 * PlayEndAnimation saves changed data, plays "Hide", runs OnSceneLeft and then calls back. A step
 * begins only when the one before it calls its callback.
 */
#include "core/scenes/SceneBase.h"

#include "core/base/AnimatorExtension.h"
#include "core/scenes/MainCameraManager.h"
#include "core/state/GameManager.h"
#include "core/ui/ToastManager.h"
#include "platform/data/Fields.h"
#include "platform/graphics/Camera.h"
#include "platform/ui/Canvas.h"

namespace Sorvanta {

void SceneBase::Describe(Fields<SceneBase>& fields)
{
    fields.Add("animator", &SceneBase::animator);
    fields.Add("canvas", &SceneBase::canvas);
    fields.Add("orgCamera", &SceneBase::orgCamera);
    fields.Add("mainMenuButtonsType", &SceneBase::mainMenuButtonsType);
    fields.Add("subMenuButtonsType", &SceneBase::subMenuButtonsType);
    fields.Add("additiveSubType", &SceneBase::additiveSubType);
}

void SceneBase::StartScene(Action onPrepared)
{
    // The chain is built from its last step backwards, because each action captures the one that
    // follows it.
    const Action finish = Bound([this, onPrepared = std::move(onPrepared)] {
        Call(onPrepared);
        OnAnimationEnd();
    });
    const Action show = Bound([this, finish] {
        UseSharedCamera();
        PlayStartAnimation(finish);
    });
    const Action initialize = Bound([this, show] { Initialize(show); });
    GameManager::Instance().InitializedEvent().Add(Bound([this, initialize] { LoadResources(initialize); }));
}

void SceneBase::PlayEndAnimation(Action onCompleted)
{
    const Action leave = [this, onCompleted = std::move(onCompleted)] {
        // This hook runs before the callback, since the callback may unload the scene and this
        // object with it.
        OnSceneLeft();
        Call(onCompleted);
    };
    OnBeforeEndAnimation(Bound([this, leave] { PlayState("Hide", leave); }));
}

void SceneBase::OnBeforeEndAnimation(Action onCompleted)
{
    if (!isDataChanged)
        return onCompleted();
    SaveWithToast(std::move(onCompleted));
}

void SceneBase::UseSharedCamera()
{
    // A canvas is drawn over whichever cameras there are, so it only remains to drop the scene's own.
    if (MainCameraManager::IsValid() && canvas && orgCamera)
        orgCamera->Object().Destroy();
}

void SceneBase::PlayState(const char* state, Action onCompleted)
{
    // Without an animator the callback runs at once, inside this call, so the chain goes on.
    if (animator)
        Listen(AnimatorExtension::PlayAsObservable(*animator, state), nullptr, std::move(onCompleted));
    else
        onCompleted();
}

} // namespace Sorvanta
