/*
 * Maps the animation data onto its types: a controller holds states, and a state or clip holds
 * tracks of keys and timed events. Fields given with Require must be present, and those given with
 * Add may be left out. Length works out how long a clip lasts.
 */
#include "platform/animation/AnimationClip.h"

#include "platform/data/Fields.h"

namespace Platform {

void AnimationTrack::Describe(Fields<AnimationTrack>& fields)
{
    fields.Add("object", &AnimationTrack::object);
    fields.Require("property", &AnimationTrack::property);
    fields.Require("keys", &AnimationTrack::keys);
    fields.Add("relative", &AnimationTrack::relative);
    fields.Add("optional", &AnimationTrack::optional);
}

void AnimationEvent::Describe(Fields<AnimationEvent>& fields)
{
    fields.Add("time", &AnimationEvent::time);
    fields.Add("object", &AnimationEvent::object);
    fields.Require("call", &AnimationEvent::call);
}

void AnimationClip::Describe(Fields<AnimationClip>& fields)
{
    fields.Require("name", &AnimationClip::name);
    fields.Add("duration", &AnimationClip::duration);
    fields.Add("loop", &AnimationClip::loop);
    fields.Add("Track", &AnimationClip::tracks);
    fields.Add("Event", &AnimationClip::events);
}

float AnimationClip::Length() const
{
    // A given duration wins even over longer keys: 1 with keys up to 1.5 gives 1.
    if (duration > 0)
        return duration;
    float length = 0;
    for (const AnimationTrack& track : tracks)
        length = std::max(length, track.keys.Duration());
    // Without a duration, tracks of 0.5 and 0.8 and an event at 1.2 give 1.2; an empty clip gives
    // 0.
    for (const AnimationEvent& event : events)
        length = std::max(length, event.time);
    return length;
}

void AnimatorState::Describe(Fields<AnimatorState>& fields)
{
    // A state takes a clip's fields too, so it can carry its own tracks and events.
    fields.Inherit<AnimationClip>();
    fields.Add("clip", &AnimatorState::clip);
    fields.Add("trigger", &AnimatorState::trigger);
    fields.Add("next", &AnimatorState::next);
    fields.Add("fade", &AnimatorState::fade);
    fields.Add("speed", &AnimatorState::speed);
}

void AnimatorController::Describe(Fields<AnimatorController>& fields)
{
    fields.Add("entry", &AnimatorController::entry);
    fields.Add("State", &AnimatorController::states);
}

} // namespace Platform
