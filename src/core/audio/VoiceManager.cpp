#include "core/audio/VoiceManager.h"

#include "content/loading/ResourceLoadManager.h"
#include "core/audio/SoundManager.h"

namespace Sorvanta {

void VoiceManager::PlayVoice(int charaId, VoiceType type)
{
    const auto voices = GetCharaVoiceInfo(charaId);
    if (const SoundData* line = voices ? voices->GetVoiceSoundDataByType(type) : nullptr)
        SoundManager::Instance().PlayVoice(*line);
}

Asset<CharaVoiceInfo> VoiceManager::GetCharaVoiceInfo(int charaId)
{
    Asset<CharaVoiceInfo>& voices = charaVoiceDict[charaId];
    if (!voices)
        voices = ResourceLoadManager::Instance().charaVoiceLoader.Get(charaId);
    return voices;
}

void VoiceManager::Release()
{
    charaVoiceDict.clear();
    // The battle scene also calls this as the process ends, when the loaders may already have gone.
    if (ResourceLoadManager::IsValid())
        ResourceLoadManager::Instance().charaVoiceLoader.Release();
}

} // namespace Sorvanta
