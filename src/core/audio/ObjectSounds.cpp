/*
 * Three components that play sounds through SoundManager. OnAwakeSound starts a placed sound,
 * SoundHelper answers animation events and remembers the channels it used, and ParticleSe
 * schedules a list of sounds when it starts or is enabled.
 */
#include "core/audio/ObjectSounds.h"

#include "core/audio/SoundManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/data/Fields.h"
#include "platform/system/Screen.h"

namespace CommonLibrary {

void OnAwakeSound::Describe(Fields<OnAwakeSound>& fields)
{
    fields.Embed<&OnAwakeSound::soundData>();
    fields.Add("loop", &OnAwakeSound::loop);
}

void OnAwakeSound::Start()
{
    SoundManager::Instance().Play3DSound(soundData, Object(), loop);
}

void SoundHelper::Describe(Fields<SoundHelper>& fields)
{
    fields.Embed<&SoundHelper::soundData>();
    fields.Add("bgVolume", &SoundHelper::bgVolume);
    fields.Event("OnPlaySound", &SoundHelper::PlayOwnSound);
    fields.Event("OnChangeBgVolume", &SoundHelper::ApplyOwnVolume);
    fields.Event("OnStopSoundAll", &SoundHelper::OnStopSoundAll);
}

void SoundHelper::OnPlaySound(const SoundData& sound)
{
    // Leaving here also keeps empty clips out of `channels`, where one would match a channel that
    // has no clip.
    if (IsDestroy() || !sound.clip)
        return;
    const std::pair<Ref<AudioSource>, Asset<AudioClip>> played(SoundManager::Instance().PlaySe(sound), sound.clip);
    // The pool may hand out the same channel for the same clip again, and one entry is enough to
    // stop it.
    if (std::ranges::count(channels, played) == 0)
        channels.push_back(played);
}

void SoundHelper::OnChangeBgVolume(float volume)
{
    if (!IsDestroy())
        SoundManager::Instance().ChangeBgmVolume(volume);
}

void SoundHelper::OnStopSoundAll()
{
    if (IsDestroy())
        return;
    // The exchange empties the member first, so a second call does not stop the same entries
    // again.
    for (const auto& [channel, clip] : std::exchange(channels, {})) {
        if (channel->Clip() == clip)
            channel->Stop();
    }
}

} // namespace CommonLibrary

namespace Sorvanta {

void ParticleSe::SoundPlayInfo::Describe(Fields<SoundPlayInfo>& fields)
{
    fields.Embed<&SoundPlayInfo::soundData>();
    fields.Add("useFrame", &SoundPlayInfo::useFrame);
    fields.Add("delayFrame", &SoundPlayInfo::delayFrame);
    fields.Add("delaySeconds", &SoundPlayInfo::delaySeconds);
}

void ParticleSe::Describe(Fields<ParticleSe>& fields)
{
    fields.Add("playTimingType", &ParticleSe::playTimingType);
    fields.Add("SoundPlayInfo", &ParticleSe::soundPlayInfos);
}

void ParticleSe::ScheduleAt(PlayTimingType timing)
{
    constexpr int authoredFrameRate = 30;
    // Start() and OnEnable() both come here, and only the configured one gets through.
    if (timing != playTimingType)
        return;
    for (const SoundPlayInfo& info : soundPlayInfos) {
        // At a target of 60 frames a second, a delay of 15 becomes 60 * 15 / 30 = 30 frames, still
        // half a second.
        const int frames = Screen::Current().targetFrameRate * info.delayFrame / authoredFrameRate;
        // The callback holds a reference into soundPlayInfos, so the list must not change while a
        // delay is running.
        Listen(info.useFrame ? AfterFrames(frames) : AfterSeconds(info.delaySeconds),
               [&info] { SoundManager::Instance().PlaySe(info.soundData); });
    }
}

} // namespace Sorvanta
