#pragma once

#include "platform/animation/AnimationClip.h"
#include "platform/scene/Component.h"

namespace Platform {

struct Field;

/// A clip whose tracks and events have found their targets below one object.
class BoundClip {
public:
    /// Adds a failure for each track or event that finds nothing.
    BoundClip(const AnimationClip& clip, GameObject& root, std::vector<Failure>& failures);

    float Length() const { return length; }
    bool IsLooping() const { return isLooping; }

    /// Remembers the present values, for `Apply` to blend away from.
    void CapturePose();
    /// Poses the targets as they are at `time`. Below a weight of 1, the captured pose shows through.
    void Apply(float time, float weight);
    /// The calls of the events from `from` up to but not including `to`, or all from `from` on when the clip ends
    /// there.
    std::vector<Action> EventsBetween(float from, float to) const;

private:
    /// A field of an object or a component.
    struct Target {
        Ref<Owner> owner;
        Component* component = nullptr;
        void* described = nullptr;
        const Field* field = nullptr;
    };

    struct Channel {
        const AnimationTrack* track;
        Target target;
        /// The run of the field's numbers that the track drives.
        int first = 0;
        int count = 4;
        Vector4 rest{0};
        Vector4 captured{0};
    };

    static Result<Target> FindTarget(GameObject& root, std::string_view objectName, std::string_view property);
    Status AddChannel(const AnimationTrack& track, GameObject& root);

    std::vector<Channel> channels;
    std::vector<std::pair<float, Target>> events;
    float length;
    bool isLooping;
};

} // namespace Platform
