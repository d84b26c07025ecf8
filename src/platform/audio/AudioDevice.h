#pragma once

#include "platform/audio/Playback.h"
#include "platform/base/Singletons.h"

#include <map>

namespace Platform {

class SoundOutput;

/// Where sound goes. Until an output is opened everything plays silently, in step with the frame clock.
class AudioDevice {
public:
    static AudioDevice& Current() { return Singleton<AudioDevice>(); }

    /// Stays silent, and says so in the log, on a machine without a sound device.
    void OpenSpeakers();
    /// Mixes into `Recording` instead, exactly as much as each frame lasts.
    Status OpenLoopback();
    /// The loopback's mix so far: interleaved stereo at `SoundOutput::loopbackFrequency`.
    const std::vector<float>& Recording() const { return recording; }

    /// Scales every source that is routed to the mixer group of that name.
    void SetGroupVolume(const std::string& group, float volume) { groupVolumes[group] = volume; }
    float GroupVolume(const std::string& group) const;

    /// The sound lasts for as long as the caller holds the playback.
    std::shared_ptr<Playback> Play(const Asset<AudioClip>& clip, int start, const PlaybackMix& mix);

    /// Moves every playback on by a frame's real time; the engine calls it.
    void Advance(float seconds);

private:
    void Record(float seconds);

    std::shared_ptr<SoundOutput> output;
    std::vector<std::weak_ptr<Playback>> playbacks;
    std::map<std::string, float> groupVolumes;
    bool isRecording = false;
    double recordedSeconds = 0;
    std::vector<float> recording;
};

} // namespace Platform
