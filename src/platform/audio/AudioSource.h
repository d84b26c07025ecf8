#pragma once

#include "platform/audio/Playback.h"
#include "platform/scene/Component.h"

namespace Platform {

/// Plays one clip at a time, in real time whatever the time scale. It stops when it is switched off or destroyed.
class AudioSource : public Component {
public:
    /// Stops what was playing.
    void SetClip(Asset<AudioClip> value);
    const Asset<AudioClip>& Clip() const { return clip; }

    /// Starts from the position that was set while it was stopped, or else from the beginning.
    void Play();
    void Stop();
    bool IsPlaying() const { return playback && !playback->IsOver(); }

    /// The position in samples of the clip; while stopped, where the next `Play` starts.
    int TimeSamples() const { return IsPlaying() ? playback->Position() : startSample; }
    /// Keeps the position within the clip.
    void SetTimeSamples(int position);

    // Changes are heard by the end of the frame.
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    std::string mixerGroup;
    /// From 0, heard alike everywhere, to 1, heard from where its object is in relation to the main camera.
    float spatialBlend = 0;
    /// A placed sound falls linearly from full volume to silence between these distances.
    float minDistance = 1;
    float maxDistance = 500;

private:
    void OnDisable() override { Stop(); }
    void LateUpdate() override;

    PlaybackMix WantedMix() const;

    Asset<AudioClip> clip;
    std::shared_ptr<Playback> playback;
    PlaybackMix mix;
    int startSample = 0;
};

} // namespace Platform
