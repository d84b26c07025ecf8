/*
 * Reads a character's voice lines from data and picks a random one of a requested type.
 */
#include "core/audio/CharaVoiceInfo.h"

#include "platform/data/Fields.h"
#include "platform/system/Random.h"

namespace Sorvanta {

void VoiceInfo::Describe(Fields<VoiceInfo>& fields)
{
    fields.Require("type", &VoiceInfo::type);
    fields.Embed<&VoiceInfo::voice>();
}

void CharaVoiceInfo::Describe(Fields<CharaVoiceInfo>& fields)
{
    fields.Add("VoiceInfo", &CharaVoiceInfo::voiceInfoList);
}

const SoundData* CharaVoiceInfo::GetVoiceSoundDataByType(VoiceType type) const
{
    // The pointers lead into voiceInfoList, so the result is valid only while that list stays
    // alive and unchanged.
    std::vector<const SoundData*> lines;
    for (const VoiceInfo& info : voiceInfoList) {
        if (info.type == type)
            lines.push_back(&info.voice);
    }
    Random::Cosmetic().Shuffle(lines);
    return lines.empty() ? nullptr : lines.front();
}

} // namespace Sorvanta
