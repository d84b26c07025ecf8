/*
 * Turns an Animator's progress into streams: EndAsObservable() checks the state at each update and
 * emits the first finished one, and the other functions use it after starting a state or before
 * destroying the object.
 */
#include "core/base/AnimatorExtension.h"

#include "core/base/ComponentExtension.h"

namespace CommonLibrary::AnimatorExtension {

Stream<AnimatorStateInfo> EndAsObservable(Animator& animator, std::string stateName)
{
    return ComponentExtension::UpdateAsObservable(animator)
        .TakeWhile([&animator] { return animator.IsRunning(); })
        .Select([&animator] { return animator.CurrentState(); })
        .Where([stateName = std::move(stateName)](const AnimatorStateInfo& state) {
            // A normalizedTime of 1 means one full play. An empty name accepts any state.
            return state.normalizedTime >= 1 && (stateName.empty() || state.IsName(stateName));
        })
        .Take(1);
}

Stream<AnimatorStateInfo> PlayAsObservable(Animator& animator, std::string stateName)
{
    animator.Play(stateName);
    // A missing state would never report its end, so the caller gets a default value a frame
    // later.
    if (!animator.HasState(stateName))
        return ComponentExtension::DelayFrame(animator, 1).Select([] { return AnimatorStateInfo{}; });
    return EndAsObservable(animator, std::move(stateName));
}

Subscription DestroyWhenFinished(Animator& animator, std::string stateName)
{
    return EndAsObservable(animator, std::move(stateName)).Subscribe([&animator] { animator.Object().Destroy(); });
}

} // namespace CommonLibrary::AnimatorExtension
