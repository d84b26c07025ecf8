/*
 * Tracks the position a clip would have reached, from frame time, pitch and frequency alone, so a
 * sound without an output still comes to its end.
 */
#pragma once

#include "platform/audio/Playback.h"

#include <cmath>

namespace Platform {

/// Moves through a clip with the frame clock and makes no sound.
class SilentPlayback : public Playback {
public:
    SilentPlayback(const AudioClip& clip, int start, const PlaybackMix& firstMix)
        : frequency(clip.Frequency()), length(clip.Samples()), position(start), mix(firstMix)
    {
    }

    void SetMix(const PlaybackMix& newMix) override { mix = newMix; }

    void Advance(float seconds) override
    {
        position += static_cast<double>(seconds * mix.pitch) * frequency;
        // The remainder copes with several laps in one frame: 1700 in a clip of 800 samples
        // becomes 100. It also keeps the position below the length, so a looping sound does not
        // count as over.
        if (mix.isLooping)
            position = std::fmod(position, length);
    }

    int Position() const override { return static_cast<int>(position); }
    bool IsOver() const override { return position >= length; }

private:
    double frequency;
    double length;
    double position;
    PlaybackMix mix;
};

} // namespace Platform
