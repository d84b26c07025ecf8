/*
 * Ties a clip's tracks and events to the fields that they name, and plays them. The constructor
 * resolves the names once through FindTarget, so that posing and event calls need no lookup.
 * CapturePose has to come before an Apply with a weight below 1, which blends from the captured
 * numbers to the sampled ones. Targets whose owner is gone are skipped. Channels point at the
 * clip's own tracks, so the clip must outlive them.
 */
#include "platform/animation/BoundClip.h"

#include "platform/scene/ComponentRegistry.h"

#include <cmath>

namespace Platform {
namespace {

/// The one field that every component has.
const Field& EnabledField()
{
    // Targets keep a pointer to this field, so it has to last beyond the call.
    static const Field field = [] {
        Fields<Component> fields;
        fields.Property("enabled", &Component::IsEnabled, &Component::SetEnabled);
        return fields.All().front();
    }();
    return field;
}

/// Takes a closing ".x" or ".a" off the property, and gives which number it picks.
std::optional<int> TakeNumberSuffix(std::string_view& property)
{
    constexpr std::string_view letters = "xyzwrgba";
    const size_t letter =
        property.size() > 2 && property[property.size() - 2] == '.' ? letters.find(property.back()) : letters.npos;
    if (letter == letters.npos)
        return std::nullopt;
    property.remove_suffix(2);
    // "color.b" finds b at index 6, and 6 % 4 picks number 2, the same one as "z".
    return static_cast<int>(letter % 4);
}

} // namespace

BoundClip::BoundClip(const AnimationClip& clip, GameObject& root, std::vector<Failure>& failures)
    : length(clip.Length()), isLooping(clip.loop)
{
    for (const AnimationTrack& track : clip.tracks) {
        if (const Status status = AddChannel(track, root); !status && !track.optional)
            failures.push_back(Fail("{}, state {}: {}", root.Path(), clip.name, status.Reason()));
    }
    for (const AnimationEvent& event : clip.events) {
        if (const auto target = FindTarget(root, event.object, event.call); target && target->field->invoke)
            events.emplace_back(event.time, *target);
        else
            failures.push_back(Fail("{}, state {}: there is no event \"{}\"", root.Path(), clip.name, event.call));
    }
}

void BoundClip::CapturePose()
{
    for (Channel& channel : channels) {
        if (channel.target.owner)
            channel.captured = channel.target.field->getNumbers(channel.target.described);
    }
}

void BoundClip::Apply(float time, float weight)
{
    for (const Channel& channel : channels) {
        const Target& target = channel.target;
        if (!target.owner)
            continue;
        Vector4 wanted = channel.track->keys.Sample(time) + channel.rest;
        if (weight < 1) {
            // A quaternion and its negation are one rotation; blending between the nearer pair takes the short way
            // round.
            const bool isOpposed = target.field->name == "orientation" && glm::dot(wanted, channel.captured) < 0;
            wanted = glm::mix(channel.captured, isOpposed ? -wanted : wanted, weight);
        }
        // A track that drives fewer than four numbers keeps the others as they are now, so tracks
        // for "position.x" and "position.y" can share one field.
        Vector4 numbers = channel.count == 4 ? wanted : target.field->getNumbers(target.described);
        for (int i = channel.first; i < channel.first + channel.count; ++i)
            numbers[i] = wanted[i];
        target.field->setNumbers(target.described, numbers);
        if (target.component)
            target.component->OnFieldsAnimated();
    }
}

std::vector<Action> BoundClip::EventsBetween(float from, float to) const
{
    std::vector<Action> calls;
    for (const auto& [time, target] : events) {
        // For a loop this is the event's first round at or after `from`: with length 1, time 0.25
        // and from 2.1, ceil(1.85) is 2, so it is due at 2.25.
        const float due = isLooping && length > 0 ? time + length * std::ceil((from - time) / length) : time;
        // `to` is left out because the next step starts there and would call the event again. A
        // clip that does not loop has no such step after its end, so an event at exactly `length`
        // is let in.
        if (due >= from && (due < to || (!isLooping && to >= length)))
            calls.emplace_back(target.owner ? target.owner->Bound([at = target] { at.field->invoke(at.described); })
                                            : Action());
    }
    return calls;
}

Result<BoundClip::Target> BoundClip::FindTarget(GameObject& root, std::string_view objectName,
                                                std::string_view property)
{
    GameObject* object = objectName.empty() ? &root : root.Find(objectName);
    if (!object)
        return Fail("there is no object \"{}\"", objectName);
    if (const Field* field = FieldsOf<GameObject>().Find(property))
        return Target{object, nullptr, object, field};

    const auto names = Split(property, '.');
    const ComponentType* type = names.size() == 2 ? ComponentRegistry::Find(names[0]) : nullptr;
    for (const auto& owned : object->Components()) {
        Component& component = *owned;
        if (!type || typeid(component) != *type->id)
            continue;
        if (names[1] == EnabledField().name)
            return Target{component, &component, &component, &EnabledField()};
        // The cast gives the address of the complete object, which can differ from that of its
        // Component base. The type's fields are described for the former, EnabledField for the
        // latter.
        if (const Field* field = type->fields().Find(names[1]))
            return Target{component, &component, dynamic_cast<void*>(&component), field};
    }
    return Fail("{} has no \"{}\"", object->name, property);
}

Status BoundClip::AddChannel(const AnimationTrack& track, GameObject& root)
{
    std::string_view property = track.property;
    const std::optional<int> picked = TakeNumberSuffix(property);
    const auto target = FindTarget(root, track.object, property);
    if (!target)
        return target.Error();
    if (!target->field->setNumbers)
        return Fail("\"{}\" cannot be animated", property);

    // Without a suffix, a curve of one number drives all four, and a wider one as many as it has.
    const int count = picked ? 1 : track.keys.width == 1 ? 4 : track.keys.width;
    // Read once, before this clip has written anything, so that replays do not add up: a rest of
    // 10 and a key of 5 give 15 each time.
    const Vector4 rest = track.relative ? target->field->getNumbers(target->described) : Vector4(0);
    channels.push_back({&track, *target, picked.value_or(0), count, rest});
    return {};
}

} // namespace Platform
