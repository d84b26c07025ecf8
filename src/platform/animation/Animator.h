#pragma once

#include "platform/animation/AnimationClip.h"
#include "platform/scene/Component.h"

namespace Platform {

/// What an animator is playing.
struct AnimatorStateInfo {
    bool IsName(std::string_view other) const { return name == other; }

    /// Empty while nothing plays.
    std::string_view name;
    /// 1 at the state's end; it counts on beyond that.
    float normalizedTime = 0;
    float length = 0;
    bool isLooping = false;
};

/// Plays named states on its object and those below it, one at a time. The states come from its controller, from
/// its own `State` elements and from the clips of a model, so it serves as state machine and as clip player alike.
/// It starts over from its entry state each time that it is switched on.
class Animator : public Component {
public:
    static void Describe(Fields<Animator>& fields);

    Animator();
    ~Animator() override;

    /// Cuts to the state and poses the objects at once. An unknown name is logged and changes nothing.
    void Play(std::string_view stateName, float normalizedTime = 0);
    /// Blends from the present pose into the state. A looping state that is already playing just goes on.
    void CrossFade(std::string_view stateName, float seconds);
    /// Goes to the state that the trigger leads to, with that state's own fade. An unknown trigger does nothing.
    void SetTrigger(std::string_view trigger);

    AnimatorStateInfo CurrentState() const;
    bool HasState(std::string_view stateName);
    /// The state as it would be at its start.
    std::optional<AnimatorStateInfo> StateInfo(std::string_view stateName);
    /// Changes nothing when there is no such state.
    void SetStateSpeed(std::string_view stateName, float stateSpeed);

    /// The tracks, events and state names that lead nowhere.
    const std::vector<Failure>& Faults();

    float speed = 1;
    /// Follows real time instead of game time.
    bool isRealtime = false;

private:
    struct State;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void Bind();
    void AddState(const AnimatorState& settings, std::span<const AnimationClip> modelClips);
    std::string_view EntryName() const;
    State* Find(std::string_view stateName);
    State* FindOrReport(std::string_view stateName);
    void Enter(State& state, float fadeSeconds, float normalizedTime = 0);
    void Advance();
    void Pose();

    Asset<AnimatorController> controller;
    std::string entry;
    std::vector<AnimatorState> ownStates;

    std::vector<State> states;
    std::vector<Failure> faults;
    bool isBound = false;
    State* current = nullptr;
    float time = 0;
    float fadeTime = 0;
    float fadeDuration = 0;
    /// The state has been posed at its end, and needs nothing more.
    bool hasEnded = false;
    Subscription stepping;
};

} // namespace Platform
