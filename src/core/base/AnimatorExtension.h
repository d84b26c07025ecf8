#pragma once

#include "core/base/Namespaces.h"
#include "platform/animation/Animator.h"

/// Waiting for an animator's states. Animators have the one layer, so none of these takes a layer.
namespace CommonLibrary::AnimatorExtension {

/// One value in the first frame in which the named state (or any, for an empty name) has played to its end. It
/// completes without a value if the animator is switched off first, and is cut off if that is destroyed.
Stream<AnimatorStateInfo> EndAsObservable(Animator& animator, std::string stateName = {});

/// Plays the state at once and gives its `EndAsObservable`. A state that does not exist is logged and counts as ended.
Stream<AnimatorStateInfo> PlayAsObservable(Animator& animator, std::string stateName);

/// Destroys the animator's object when the state has ended.
Subscription DestroyWhenFinished(Animator& animator, std::string stateName = {});

} // namespace CommonLibrary::AnimatorExtension
