#pragma once

#include "core/audio/SoundData.h"
#include "platform/scene/Component.h"

namespace Platform {
class AudioSource;
}

namespace CommonLibrary {

/// Plays a sound from where its object is, once it starts.
class OnAwakeSound : public Component {
public:
    static void Describe(Fields<OnAwakeSound>& fields);

private:
    void Start() override;

    SoundData soundData;
    bool loop = false;
};

/// Lets animation events play sounds, stop them again and change the music's volume.
class SoundHelper : public Component {
public:
    static void Describe(Fields<SoundHelper>& fields);

    void OnPlaySound(const SoundData& sound);
    void OnChangeBgVolume(float volume);
    /// Stops the sounds that it started.
    void OnStopSoundAll();
    bool IsDestroy() const { return IsDestroyed(); }

private:
    void PlayOwnSound() { OnPlaySound(soundData); }
    void ApplyOwnVolume() { OnChangeBgVolume(bgVolume); }

    // An animation event carries no argument, so these stand in for them.
    SoundData soundData;
    float bgVolume = 1;
    /// A channel goes back to the pool when its sound ends, so the clip tells whether it is still this helper's.
    std::vector<std::pair<Ref<AudioSource>, Asset<AudioClip>>> channels;
};

} // namespace CommonLibrary

namespace Sorvanta {

/// Plays sounds in time with an effect.
class ParticleSe : public Component {
public:
    NESTED_NAMED_ENUM(PlayTimingType, OnStart = 1, OnEnabled = 2);

    struct SoundPlayInfo {
        static void Describe(Fields<SoundPlayInfo>& fields);

        SoundData soundData;
        bool useFrame = true;
        /// Counted at 30 frames a second.
        int delayFrame = 0;
        float delaySeconds = 0;
    };

    static void Describe(Fields<ParticleSe>& fields);

private:
    void Start() override { ScheduleAt(PlayTimingType::OnStart); }
    void OnEnable() override { ScheduleAt(PlayTimingType::OnEnabled); }
    void ScheduleAt(PlayTimingType timing);

    PlayTimingType playTimingType = PlayTimingType::OnStart;
    std::vector<SoundPlayInfo> soundPlayInfos;
};

} // namespace Sorvanta
