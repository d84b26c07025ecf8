/*
 * Keeps one playback in step with the component's fields: playing takes a snapshot of the wanted
 * mix, and each late update compares it with a fresh one and passes on only a difference.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/AudioDevice.h"
#include "platform/graphics/Camera.h"

namespace Platform {
namespace {

constexpr float lowestPitch = 0.01f;

/// Where a point of the world lies as the listener hears it.
Vector3 HeardPosition(Vector3 position)
{
    const auto listener = Camera::Main();
    return listener ? listener->Object().InverseTransformPoint(position) : position;
}

} // namespace

void AudioSource::SetClip(Asset<AudioClip> value)
{
    Stop();
    clip = std::move(value);
}

void AudioSource::Play()
{
    if (!clip || !IsRunning())
        return;
    mix = WantedMix();
    // Taking the start position also resets it, so the following `Play` begins at 0.
    playback = AudioDevice::Current().Play(clip, std::exchange(startSample, 0), mix);
}

void AudioSource::Stop()
{
    playback.reset();
    startSample = 0;
}

void AudioSource::SetTimeSamples(int position)
{
    startSample = clip ? std::clamp(position, 0, clip->Samples() - 1) : 0;
    if (IsPlaying())
        Play();
}

void AudioSource::LateUpdate()
{
    // Only the playback is dropped here; `Stop` would also forget a start position that was set
    // after the sound ended.
    if (!IsPlaying())
        return playback.reset();
    if (const PlaybackMix wanted = WantedMix(); wanted != mix)
        playback->SetMix(mix = wanted);
}

PlaybackMix AudioSource::WantedMix() const
{
    PlaybackMix wanted{Clamp01(volume) * AudioDevice::Current().GroupVolume(mixerGroup), std::max(pitch, lowestPitch),
                       loop};
    if (spatialBlend > 0) {
        const Vector3 heard = HeardPosition(Object().Position());
        // Half blended and halfway between the distances, the gain drops by 0.5 * 0.5 to 0.75 of
        // itself. The direction is not scaled by the blend.
        wanted.gain *= 1 - Clamp01(spatialBlend) * InverseLerp(minDistance, maxDistance, glm::length(heard));
        wanted.direction = Normalized(heard);
    }
    return wanted;
}

} // namespace Platform
