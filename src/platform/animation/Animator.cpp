/*
 * Runs a small state machine that poses objects from one clip at a time. The first lookup calls
 * Bind, which builds the list of states once from the animator's own settings, its controller and
 * a model's clips. Play, CrossFade and SetTrigger all lead to Enter, which makes a state current
 * and resets the clocks. Advance then moves time on, poses through BoundClip and calls the events
 * that fell due. `current` points into `states`, so that list must not grow once it is bound.
 */
#include "platform/animation/Animator.h"

#include "platform/animation/BoundClip.h"
#include "platform/base/Log.h"
#include "platform/data/Fields.h"
#include "platform/system/Clock.h"

#include <cmath>

namespace Platform {
namespace {

// Twelve frames of a sixtieth of a second must finish a clip of 0.2 s, whichever way they were rounded.
constexpr float timeTolerance = 1e-4f;

} // namespace

// The names are views into the settings or clips that the state was built from, and its clip keeps
// pointers to their tracks, so those must stay in place for as long as the state exists.
struct Animator::State {
    AnimatorStateInfo InfoAt(float at) const
    {
        // A clip without length counts as finished, which also avoids a division by zero; 0.3 s
        // into a clip of 0.2 s gives 1.5.
        return {name, clip.Length() > 0 ? at / clip.Length() : 1, clip.Length(), clip.IsLooping()};
    }

    std::string_view name;
    BoundClip clip;
    std::string_view trigger;
    std::string_view next;
    float fade = 0;
    float speed = 1;
};

void Animator::Describe(Fields<Animator>& fields)
{
    fields.Add("controller", &Animator::controller);
    fields.Add("entry", &Animator::entry);
    fields.Add("State", &Animator::ownStates);
    fields.Add("speed", &Animator::speed);
    fields.Add("isRealtime", &Animator::isRealtime);
}

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::Play(std::string_view stateName, float normalizedTime)
{
    if (State* state = FindOrReport(stateName))
        Enter(*state, 0, normalizedTime);
}

void Animator::CrossFade(std::string_view stateName, float seconds)
{
    State* state = FindOrReport(stateName);
    // Without a current state there is no earlier pose of this animator to blend from, so it cuts.
    // A state that does not loop starts over even if it is the current one.
    if (state && !(state == current && state->clip.IsLooping()))
        Enter(*state, current ? seconds : 0);
}

void Animator::SetTrigger(std::string_view trigger)
{
    Bind();
    if (const auto state = std::ranges::find(states, trigger, &State::trigger); state != states.end())
        CrossFade(state->name, state->fade);
}

AnimatorStateInfo Animator::CurrentState() const
{
    return current ? current->InfoAt(time) : AnimatorStateInfo{};
}

bool Animator::HasState(std::string_view stateName)
{
    return Find(stateName) != nullptr;
}

std::optional<AnimatorStateInfo> Animator::StateInfo(std::string_view stateName)
{
    const State* state = Find(stateName);
    return state ? std::optional(state->InfoAt(0)) : std::nullopt;
}

void Animator::SetStateSpeed(std::string_view stateName, float stateSpeed)
{
    if (State* state = Find(stateName))
        state->speed = stateSpeed;
}

const std::vector<Failure>& Animator::Faults()
{
    Bind();
    return faults;
}

void Animator::OnCreate()
{
    for (const Failure& fault : Faults())
        Log::Error("{}", fault.reason);
}

void Animator::OnEnable()
{
    if (State* first = current ? nullptr : Find(EntryName()))
        Enter(*first, 0);
    stepping = Listen(EveryFrame(Phase::Animation), [this] { Advance(); });
}

void Animator::OnDisable()
{
    stepping.Dispose();
    current = nullptr;
}

void Animator::Bind()
{
    // The flag is set before the work is done, because AddState and the checks below call Find,
    // which comes back here.
    if (std::exchange(isBound, true))
        return;
    const auto* model = Object().GetComponent<ClipSource>();
    // The object itself goes first, then the first child that has clips; children with an animator
    // of their own are passed over.
    for (int i = 0; !model && i < Object().ChildCount(); ++i)
        model = Object().Child(i).GetComponent<Animator>() ? nullptr : Object().Child(i).GetComponent<ClipSource>();
    const auto modelClips = model ? model->Clips() : std::span<const AnimationClip>();

    // Of two states of one name the later is taken, so that a template can replace one that it inherits.
    for (const AnimatorState& settings : ownStates | std::views::reverse)
        AddState(settings, modelClips);
    for (const AnimatorState& settings :
         (controller ? std::span(controller->states) : std::span<const AnimatorState>()) | std::views::reverse)
        AddState(settings, modelClips);
    for (const AnimationClip& clip : modelClips) {
        if (!Find(clip.name))
            states.push_back({clip.name, BoundClip(clip, Object(), faults), clip.name});
    }

    const auto checkName = [this](std::string_view name) {
        if (!name.empty() && !Find(name))
            faults.push_back(Fail("{}: there is no state \"{}\"", Object().Path(), name));
    };
    checkName(EntryName());
    for (const State& state : states)
        checkName(state.next);
}

void Animator::AddState(const AnimatorState& settings, std::span<const AnimationClip> modelClips)
{
    if (Find(settings.name))
        return;
    const auto modelClip =
        std::ranges::find(modelClips, settings.clip.empty() ? settings.name : settings.clip, &AnimationClip::name);
    if (modelClip == modelClips.end() && !settings.clip.empty())
        faults.push_back(Fail("{}: the model has no clip \"{}\"", Object().Path(), settings.clip));
    // Tracks of its own win over the model's clip. If the model's clip is taken, its length,
    // looping and events come with it. The reference binds to the stored clip without a copy,
    // since the channels keep pointers to its tracks.
    const AnimationClip& clip = settings.tracks.empty() && modelClip != modelClips.end() ? *modelClip : settings;
    states.push_back({settings.name, BoundClip(clip, Object(), faults),
                      settings.trigger.empty() ? settings.name : settings.trigger, settings.next, settings.fade,
                      settings.speed});
}

std::string_view Animator::EntryName() const
{
    return entry.empty() && controller ? controller->entry : entry;
}

Animator::State* Animator::Find(std::string_view stateName)
{
    Bind();
    const auto found = std::ranges::find(states, stateName, &State::name);
    return found == states.end() ? nullptr : &*found;
}

Animator::State* Animator::FindOrReport(std::string_view stateName)
{
    State* state = Find(stateName);
    if (!state)
        Log::Error("{}: there is no state \"{}\"", Object().Path(), stateName);
    return state;
}

void Animator::Enter(State& state, float fadeSeconds, float normalizedTime)
{
    current = &state;
    time = normalizedTime * state.clip.Length();
    fadeTime = 0;
    fadeDuration = fadeSeconds;
    hasEnded = false;
    // Captured before the new state first writes, so that the blend starts from what the objects
    // show now, even in the middle of another fade.
    if (fadeSeconds > 0)
        state.clip.CapturePose();
    Pose();
}

void Animator::Advance()
{
    // The next state follows one frame after the end, so that whoever waits for that end gets to see it.
    if (State* next = current && hasEnded && !current->next.empty() ? Find(current->next) : nullptr)
        Enter(*next, next->fade);
    if (!current)
        return;

    const float delta = Time::Delta(isRealtime);
    const float length = current->clip.Length();
    const float before = time;
    time += delta * speed * current->speed;
    if (std::abs(time - length) < timeTolerance)
        time = length;
    // Time has moved on above so that normalizedTime counts past 1, but an ended state is posed
    // only until its fade is complete.
    if (hasEnded && fadeTime >= fadeDuration)
        return;

    // Speed does not scale the fade: at speed 2, a fade of 0.2 s still takes 0.2 s.
    fadeTime += delta;
    const auto events = hasEnded ? std::vector<Action>() : current->clip.EventsBetween(before, time);
    // Set before the events are called, since one of them may enter another state, and Enter
    // clears this flag.
    hasEnded = !current->clip.IsLooping() && time >= length;
    Pose();
    for (const Action& event : events)
        Call(event);
}

void Animator::Pose()
{
    BoundClip& clip = current->clip;
    // `time` itself is left to grow, as EventsBetween and normalizedTime count on it; 1.2 s into a
    // loop of 0.5 s is sampled at 0.2 s.
    const float at = clip.IsLooping() && clip.Length() > 0 ? std::fmod(time, clip.Length()) : time;
    clip.Apply(at, fadeDuration > 0 ? Eased(Ease::InOut, fadeTime / fadeDuration) : 1);
}

} // namespace Platform
