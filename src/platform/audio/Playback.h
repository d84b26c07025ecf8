#pragma once

#include "platform/audio/AudioClip.h"

#include <glm/vec3.hpp>

namespace Platform {

/// How a playback should sound at the moment.
struct PlaybackMix {
    bool operator==(const PlaybackMix&) const = default;

    float gain = 1;
    float pitch = 1;
    bool isLooping = false;
    /// From the listener toward the sound, in the listener's space; zero for a sound that has no place.
    glm::vec3 direction{0};
};

/// One run through a clip. It sounds from its creation until it is over or destroyed.
class Playback {
public:
    virtual ~Playback() = default;

    virtual void SetMix(const PlaybackMix& mix) = 0;
    /// Keeps it going; called once a frame with the real time that has passed.
    virtual void Advance(float seconds) = 0;
    /// The sample being heard.
    virtual int Position() const = 0;
    virtual bool IsOver() const = 0;
};

} // namespace Platform
