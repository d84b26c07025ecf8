#pragma once

#include "platform/assets/Asset.h"
#include "platform/base/Curve.h"
#include "platform/data/Describe.h"

#include <span>
#include <string>

namespace Platform {

/// Drives one property of one object with a curve.
struct AnimationTrack {
    static void Describe(Fields<AnimationTrack>& fields);

    /// The name of an object below the animator; empty for the animator's own.
    std::string object;
    /// A field of the object ("position", "rotation", "scale", "size", "active", or "orientation", a quaternion as
    /// x y z w) or of one of its components ("Image.color", "Image.enabled"). ".x" to ".w" or ".r" to ".a" picks one
    /// number.
    std::string property;
    Curve keys;
    /// The keys are added to the value that the layout gave the property.
    bool relative = false;
    /// It is no error if the object or component is not there.
    bool optional = false;
};

/// Calls a method that a component has described as an event.
struct AnimationEvent {
    static void Describe(Fields<AnimationEvent>& fields);

    float time = 0;
    std::string object;
    /// "Component.Method"
    std::string call;
};

/// One motion.
struct AnimationClip {
    static void Describe(Fields<AnimationClip>& fields);

    /// The given duration, or else the time of the last key or event.
    float Length() const;

    std::string name;
    float duration = 0;
    bool loop = false;
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events;
};

/// A component that brings motions of its own, as a model does. An animator on its object or its parent makes a
/// state of each.
class ClipSource {
public:
    virtual ~ClipSource() = default;
    virtual std::span<const AnimationClip> Clips() const = 0;
};

/// A named state of an animator. One without tracks of its own plays the model's clip of its name, if there is one.
struct AnimatorState : AnimationClip {
    static void Describe(Fields<AnimatorState>& fields);

    /// The model's clip to play, when its name is not the state's.
    std::string clip;
    /// The trigger that leads here, when it is not the state's name.
    std::string trigger;
    /// The state that follows when this one has ended; without one it holds its last pose.
    std::string next;
    /// How long a trigger or an ended state takes to blend into this one.
    float fade = 0;
    float speed = 1;
};

/// A set of states that several animators can share, from "animations/".
struct AnimatorController {
    static constexpr std::string_view assetFolder = "animations/";
    static void Describe(Fields<AnimatorController>& fields);

    /// The state to start in; without one nothing plays until asked.
    std::string entry;
    std::vector<AnimatorState> states;
};

} // namespace Platform
