#pragma once

#include "core/audio/SoundData.h"
#include "core/base/SingletonComponent.h"

#include <map>

namespace Platform {
class AudioSource;
}

namespace CommonLibrary {

/// Plays the music, on two sources that take turns at the loop points, and one-shot sounds on a pool of channels.
class SoundManager : public SingletonComponent<SoundManager> {
public:
    static constexpr float crossFadeDuration = 0.5f;

    /// Makes it on first use.
    static SoundManager& Instance() { return CreateInstance(); }

    /// Fades the music out and this track in, each over `duration`. The track that is already playing just goes on,
    /// as it does when `track` is none.
    AudioSource& PlayBgm(const Asset<BgmDataAsset>& track, float volumeRate = 1, float duration = crossFadeDuration);
    /// The same with a clip that loops as a whole.
    AudioSource& PlayBgm(const Asset<AudioClip>& clip, float volumeRate, float duration);
    /// Loads the track of a music row and plays it, unless `lifeObj` is destroyed or another is asked for first.
    void LoadAndPlayBgm(Owner& lifeObj, int bgmId);
    /// Applies the music volume setting at once.
    void ChangeBgmVolume(float volumeRate);
    void FadeBgmVolume(float volumeRate, float duration, Action completedEvent = {});

    /// The simple form of music: a sound with its own volume and fade times, which follow game time.
    void PlayBgm(const SoundData& data);
    void StopBgm(Action completedEvent = {});
    void FadeInBgm(float fadeInTime);
    void FadeOutBgm(float fadeOutTime);

    /// Each gives the source that it used. Data without a clip plays nothing.
    AudioSource& PlaySe(const SoundData& data);
    AudioSource& PlayVoice(const SoundData& data);
    AudioSource& PlayJingle(const SoundData& data) { return PlaySe(data); }
    /// Plays on a new source that lives and dies with the target.
    AudioSource& Play3DSound(const SoundData& data, GameObject& targetTr, bool isLoop);

    AudioSource& CurrentBgmSrc() const { return *(isBGMAudioSourceMain ? bgmSrcMain : bgmSrcSub); }
    AudioSource& TheOtherBgmSrc() const { return *(isBGMAudioSourceMain ? bgmSrcSub : bgmSrcMain); }

private:
    void OnCreate() override;
    void Update() override;

    AudioSource& GetChannel();
    void Play(AudioSource& src, const SoundData& data, bool isFade = false);
    /// A source has one fade at a time: a new one takes the place of the old, whose callback is dropped.
    void Fade(AudioSource& src, float endVolume, float duration, Action completedEvent = {}, bool isRealtime = true);

    /// Fades the music out, stops it, and then calls `start` with the main source current.
    void ReplaceBgm(Asset<AudioClip> nextClip, float duration, Action start, bool isRealtime = true);
    void StartBgm(Asset<AudioClip> clip, bool isLoop, float duration);
    void SetLoopPoints(const BgmDataAsset& track);
    void CrossFadeToLoopStart(int position);

    Ref<AudioSource> bgmSrcMain;
    Ref<AudioSource> bgmSrcSub;
    std::optional<SoundData> bgmData;
    Asset<BgmDataAsset> playingBgmData;
    /// The clip that is playing, or that will once the last one has faded out.
    Asset<AudioClip> requestedClip;
    Subscription bgmLoad;
    std::vector<Ref<AudioSource>> channelList;
    std::map<const AudioSource*, Subscription> fades;
    int introLengthSamples = 0;
    /// 0 switches the loop points off.
    int endLengthSamples = 0;
    int introLengthStartCrossFadeSamples = 0;
    int endLengthStartCrossFadeSamples = 0;
    bool isBGMAudioSourceMain = true;
    bool isBGMAudioSourceSwitching = false;
    bool isReplacingBgm = false;
    float desirableVolume = 0;
};

} // namespace CommonLibrary
