/*
 * Plays music on a main and a sub source, and one-shot sounds on pooled channels. New music goes
 * through ReplaceBgm(), which fades the current source out, resets the loop state and then runs
 * the callback that starts the next track on the main source. For tracks with loop points,
 * Update() watches the position and CrossFadeToLoopStart() swaps the two sources. While
 * isReplacingBgm is set, the volume methods store a target or do nothing, so that they do not cut
 * off the fade-out and its callback.
 */
#include "core/audio/SoundManager.h"

#include "content/loading/ResourceLoadManager.h"
#include "core/base/TimedStreamExtensions.h"
#include "core/state/GameManager.h"
#include "platform/audio/AudioSource.h"

namespace CommonLibrary {
namespace {

constexpr float placedSoundRange = 25;

const SettingInfo& Settings()
{
    return GameManager::Instance().SettingInfo();
}

} // namespace

void SoundManager::OnCreate()
{
    bgmSrcMain = Object().AddComponent<AudioSource>();
    bgmSrcSub = Object().AddComponent<AudioSource>();
}

AudioSource& SoundManager::PlayBgm(const Asset<BgmDataAsset>& track, float volumeRate, float duration)
{
    if (!track || !track->bgm)
        return *bgmSrcMain;
    if (track->endLength == 0) {
        PlayBgm(track->bgm, track->volume * volumeRate, duration);
        // Set after the call, because ReplaceBgm() clears playingBgmData on its way.
        playingBgmData = track;
        return *bgmSrcMain;
    }
    // Compared by clip name, so the same music from another asset goes on without a restart.
    if (playingBgmData && playingBgmData->bgm->Name() == track->bgm->Name())
        return CurrentBgmSrc();

    // A track at 0.8, a rate of 1 and a setting of 0.5 give 0.4. StartBgm() reads the target only
    // after the fade-out, so a volume change made meanwhile still counts.
    desirableVolume = track->volume * volumeRate * Settings().bgmVolume;
    ReplaceBgm(track->bgm, duration, [this, track, duration] {
        // The source does not loop by itself, since Update() jumps back at the loop points.
        StartBgm(track->bgm, false, duration);
        SetLoopPoints(*track);
    });
    playingBgmData = track;
    return *bgmSrcMain;
}

AudioSource& SoundManager::PlayBgm(const Asset<AudioClip>& clip, float volumeRate, float duration)
{
    // requestedClip also names music still waiting for its turn, so asking twice does not restart
    // the fade-out.
    if (clip != requestedClip) {
        desirableVolume = Settings().bgmVolume * volumeRate;
        ReplaceBgm(clip, duration, [this, clip, duration] { StartBgm(clip, true, duration); });
    }
    return *bgmSrcMain;
}

void SoundManager::LoadAndPlayBgm(Owner& lifeObj, int bgmId)
{
    // Otherwise a slow earlier load could finish last and replace the music asked for since.
    bgmLoad.Dispose();
    bgmLoad = Sorvanta::ResourceLoadManager::Instance().bgmLoader.LoadAsset(
        lifeObj, bgmId, Bound([this](const Asset<BgmDataAsset>& track) { PlayBgm(track); }));
}

void SoundManager::ChangeBgmVolume(float volumeRate)
{
    desirableVolume = (playingBgmData ? playingBgmData->volume : 1) * volumeRate * Settings().bgmVolume;
    // A duration of 0 sets the volume at once and ends a fade still running on that source.
    if (!isReplacingBgm)
        Fade(CurrentBgmSrc(), desirableVolume, 0);
}

void SoundManager::FadeBgmVolume(float volumeRate, float duration, Action completedEvent)
{
    desirableVolume = Settings().bgmVolume * volumeRate;
    if (isReplacingBgm)
        Call(completedEvent); // The next track fades in to the new volume.
    else
        Fade(CurrentBgmSrc(), desirableVolume, duration, std::move(completedEvent));
}

void SoundManager::PlayBgm(const SoundData& data)
{
    // The same sound just goes on, unless a replacement is under way, which would stop it; then it
    // has to be requested anew.
    if (bgmData == data && !isReplacingBgm)
        return;
    const auto start = [this, data] {
        // Assigned in the callback because ReplaceBgm() clears bgmData just before, and the old
        // sound's fadeOutTime is still needed below.
        bgmData = data;
        Play(*bgmSrcMain, data, true);
    };
    ReplaceBgm(data.clip, bgmData ? bgmData->fadeOutTime : 0, start, false);
}

void SoundManager::StopBgm(Action completedEvent)
{
    ReplaceBgm(nullptr, bgmData ? bgmData->fadeOutTime : 0, std::move(completedEvent), false);
}

void SoundManager::FadeInBgm(float fadeInTime)
{
    if (!bgmData || isReplacingBgm)
        return;
    bgmSrcMain->volume = 0;
    Fade(*bgmSrcMain, bgmData->localVolume, fadeInTime, {}, false);
}

void SoundManager::FadeOutBgm(float fadeOutTime)
{
    if (bgmData && !isReplacingBgm)
        Fade(*bgmSrcMain, 0, fadeOutTime, {}, false);
}

void SoundManager::ReplaceBgm(Asset<AudioClip> nextClip, float duration, Action start, bool isRealtime)
{
    requestedClip = std::move(nextClip);
    playingBgmData = nullptr;
    isReplacingBgm = true;
    // A loop cross-fade from here on would take the place of this fade, and the next track would never start.
    introLengthSamples = endLengthSamples = 0;

    // Another request during the fade-out disposes that fade and this callback with it, so only
    // the music asked for last starts.
    const auto stopAndStart = [this, start = std::move(start)] {
        // Both sources are cleared, since a loop cross-fade may still be running on the one that
        // is not current.
        for (const Ref<AudioSource>& src : {bgmSrcMain, bgmSrcSub}) {
            fades[src.Get()].Dispose();
            src->SetClip(nullptr);
        }
        // The state is reset before `start` runs, because that callback may set bgmData or ask for
        // other music.
        bgmData.reset();
        isReplacingBgm = false;
        isBGMAudioSourceSwitching = false;
        isBGMAudioSourceMain = true;
        Call(start);
    };
    Fade(CurrentBgmSrc(), 0, duration, stopAndStart, isRealtime);
}

void SoundManager::StartBgm(Asset<AudioClip> clip, bool isLoop, float duration)
{
    // Fade() counts from the source's present volume, hence the 0, and skips a source without a
    // clip, hence Play() before it.
    bgmSrcMain->volume = 0;
    Play(*bgmSrcMain, {.clip = std::move(clip), .isLoop = isLoop});
    Fade(*bgmSrcMain, desirableVolume, duration);
}

void SoundManager::SetLoopPoints(const BgmDataAsset& track)
{
    const auto toSamples = [&](float seconds) {
        return static_cast<int>(seconds * static_cast<float>(track.bgm->Frequency()));
    };
    introLengthSamples = toSamples(track.introLength);
    // An end point beyond the clip would never be reached, so it is cut to the clip's length.
    endLengthSamples = std::min(toSamples(track.endLength), track.bgm->Samples());
    // The cross-fade is centred on the loop point. At 44100 Hz it starts 0.25 s or 11025 samples
    // early, so an intro of 10 s gives 441000 - 11025 = 429975.
    introLengthStartCrossFadeSamples = introLengthSamples - toSamples(crossFadeDuration / 2);
    endLengthStartCrossFadeSamples = endLengthSamples - toSamples(crossFadeDuration / 2);
    bgmSrcSub->SetClip(track.bgm);
    bgmSrcSub->SetTimeSamples(introLengthSamples);
}

void SoundManager::Update()
{
    // A cross-fade has to finish before the next may start, as both need the same two sources.
    if (endLengthSamples == 0 || isBGMAudioSourceSwitching)
        return;
    const AudioSource& current = CurrentBgmSrc();
    // A long frame can carry the music past its loop point and off the end of the clip.
    const int position = current.IsPlaying() ? current.TimeSamples() : endLengthSamples;
    if (position >= endLengthStartCrossFadeSamples)
        CrossFadeToLoopStart(position);
}

void SoundManager::CrossFadeToLoopStart(int position)
{
    // Both references are taken before the flag flips, because the two getters trade places with
    // it.
    AudioSource& ending = CurrentBgmSrc();
    AudioSource& starting = TheOtherBgmSrc();
    isBGMAudioSourceSwitching = true;
    isBGMAudioSourceMain = !isBGMAudioSourceMain;

    // The frame noticed the point a little late; starting as much later keeps the two sources on the same beat.
    starting.SetTimeSamples(introLengthStartCrossFadeSamples + position - endLengthStartCrossFadeSamples);
    starting.volume = 0;
    starting.Play();
    Fade(starting, desirableVolume, crossFadeDuration);
    Fade(ending, 0, crossFadeDuration, [this, &ending] {
        ending.Stop();
        isBGMAudioSourceSwitching = false;
    });
}

AudioSource& SoundManager::PlaySe(const SoundData& data)
{
    AudioSource& channel = GetChannel();
    // A setting of 0.5 and a localVolume of 0.8 give 0.4. Play() leaves this volume alone because
    // isFade is false.
    channel.volume = Settings().seVolume * data.localVolume;
    Play(channel, data);
    return channel;
}

AudioSource& SoundManager::PlayVoice(const SoundData& data)
{
    AudioSource& channel = GetChannel();
    channel.volume = Settings().voiceVolume;
    Play(channel, data);
    return channel;
}

AudioSource& SoundManager::Play3DSound(const SoundData& data, GameObject& targetTr, bool isLoop)
{
    auto& src = targetTr.AddComponent<AudioSource>();
    src.SetClip(data.clip);
    src.loop = isLoop;
    src.volume = Settings().seVolume;
    src.spatialBlend = 1;
    src.maxDistance = placedSoundRange;
    src.Play();
    return src;
}

AudioSource& SoundManager::GetChannel()
{
    // The pool grows only when every channel is busy. A channel that has fallen silent is given
    // out again, so a kept reference may later carry another sound.
    const auto idle = std::ranges::find_if(channelList, [](const auto& channel) { return !channel->IsPlaying(); });
    return idle != channelList.end() ? **idle : *channelList.emplace_back(Object().AddComponent<AudioSource>());
}

void SoundManager::Play(AudioSource& src, const SoundData& data, bool isFade)
{
    src.SetClip(data.clip);
    src.loop = data.isLoop;
    src.pitch = data.localPitch;
    src.mixerGroup = data.localMixerGroup;
    if (isFade) {
        src.volume = 0;
        Fade(src, data.localVolume, data.fadeInTime, {}, false);
    }
    src.Play();
}

void SoundManager::Fade(AudioSource& src, float endVolume, float duration, Action completedEvent, bool isRealtime)
{
    Subscription& fade = fades[&src];
    fade.Dispose();
    // The callback must run even with nothing to fade, or the first music would never start.
    if (!src.Clip())
        return Call(completedEvent);

    Action finish = [&src, endVolume, completedEvent = std::move(completedEvent)] {
        src.volume = endVolume;
        Call(completedEvent);
    };
    // Here the callback runs before Fade() returns.
    if (duration <= 0)
        return finish();
    fade = Listen(
        TimedStreamExtensions::NumberCountAsObservable(*this, src.volume, endVolume, duration, isRealtime),
        [&src](float volume) { src.volume = volume; }, std::move(finish));
}

} // namespace CommonLibrary
