#pragma once

#include "core/audio/CharaVoiceInfo.h"
#include "core/base/SingletonClass.h"

#include <map>

namespace Sorvanta {

/// Lets the characters speak, from the voice sets that have been preloaded.
class VoiceManager : public SingletonClass<VoiceManager> {
public:
    /// Plays nothing when the character has no such line.
    void PlayVoice(int charaId, VoiceType type);
    /// None while the character's set is not loaded.
    Asset<CharaVoiceInfo> GetCharaVoiceInfo(int charaId);
    /// Lets go of every voice set.
    void Release();

private:
    std::map<int, Asset<CharaVoiceInfo>> charaVoiceDict;
};

} // namespace Sorvanta
