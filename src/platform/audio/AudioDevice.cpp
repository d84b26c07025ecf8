/*
 * Opens an output, starts playbacks on it and moves them on each frame, using a silent playback
 * wherever the output gives none. The device holds playbacks only weakly, so a sound ends when its
 * caller lets go.
 */
#include "platform/audio/AudioDevice.h"

#include "platform/audio/SilentPlayback.h"
#include "platform/audio/SoundOutput.h"
#include "platform/base/Log.h"
#include "platform/system/Process.h"

namespace Platform {

void AudioDevice::OpenSpeakers()
{
    {
        const MutedStandardError muted;
        output = SoundOutput::OpenSpeakers();
    }
    if (!output)
        Log::Info("There is no sound device, so the game runs silently.");
}

Status AudioDevice::OpenLoopback()
{
    output = SoundOutput::OpenLoopback();
    isRecording = output != nullptr;
    return isRecording ? Status() : Fail("the loopback sound device cannot be opened");
}

float AudioDevice::GroupVolume(const std::string& group) const
{
    const auto found = groupVolumes.find(group);
    return found == groupVolumes.end() ? 1 : found->second;
}

std::shared_ptr<Playback> AudioDevice::Play(const Asset<AudioClip>& clip, int start, const PlaybackMix& mix)
{
    std::shared_ptr<Playback> playback = output ? output->Play(clip, start, mix) : nullptr;
    if (!playback)
        playback = std::make_shared<SilentPlayback>(*clip, start, mix);
    playbacks.push_back(playback);
    return playback;
}

void AudioDevice::Advance(float seconds)
{
    if (isRecording)
        Record(seconds);
    // Expired entries go first, so that `lock` finds a living playback below.
    std::erase_if(playbacks, [](const auto& playback) { return playback.expired(); });
    for (const auto& playback : playbacks)
        playback.lock()->Advance(seconds);
}

void AudioDevice::Record(float seconds)
{
    constexpr size_t channels = 2;
    recordedSeconds += seconds;
    const size_t recorded = recording.size();
    // The size follows from the total time, so fractions of a sample carry over: a frame of 1/64 s
    // is worth 689.0625 samples, and sixteen of them record 11025, not 16 times 689.
    recording.resize(static_cast<size_t>(recordedSeconds * SoundOutput::loopbackFrequency) * channels);
    output->Render(std::span(recording).subspan(recorded));
}

} // namespace Platform
