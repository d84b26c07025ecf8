#pragma once

#include "core/audio/SoundData.h"
#include "platform/base/Enum.h"

namespace CommonLibrary {

NAMED_ENUM(VoiceType, None = 0, WhenAwaking = 4, Win = 5, Damaged = 6, Attack = 7, Buff = 9, BattleStart = 11,
           ChangeWave = 12, BossWaveStart = 13, BeatEnemy = 14, Stunned = 15, HomeVoice = 31);

} // namespace CommonLibrary

namespace Sorvanta {

/// One line of a character.
struct VoiceInfo {
    static void Describe(Fields<VoiceInfo>& fields);

    VoiceType type = VoiceType::None;
    SoundData voice;
};

/// All the lines of one character, any number of each type.
struct CharaVoiceInfo {
    static void Describe(Fields<CharaVoiceInfo>& fields);

    /// One of the lines of that type at random, or none.
    const SoundData* GetVoiceSoundDataByType(VoiceType type) const;

    std::vector<VoiceInfo> voiceInfoList;
};

} // namespace Sorvanta
