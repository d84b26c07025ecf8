#pragma once

#include "platform/audio/Playback.h"

namespace Platform {

/// An open OpenAL device: the speakers, or a loopback that mixes into memory.
class SoundOutput {
public:
    static constexpr int loopbackFrequency = 44100;

    /// Both return none when the device cannot be opened.
    static std::shared_ptr<SoundOutput> OpenSpeakers();
    static std::shared_ptr<SoundOutput> OpenLoopback();

    virtual ~SoundOutput() = default;

    /// Returns none when the device has no voice left.
    virtual std::unique_ptr<Playback> Play(Asset<AudioClip> clip, int start, const PlaybackMix& mix) = 0;
    /// Mixes the next stretch of a loopback device as interleaved stereo.
    virtual void Render(std::span<float> values) = 0;
};

} // namespace Platform
