/*
 * Ties the fields of a sound and of a music track to their names in the data.
 */
#include "core/audio/SoundData.h"

#include "platform/audio/AudioClip.h"
#include "platform/data/Fields.h"

namespace CommonLibrary {

void SoundData::Describe(Fields<SoundData>& fields)
{
    fields.Add("clip", &SoundData::clip);
    fields.Add("localMixerGroup", &SoundData::localMixerGroup);
    fields.Add("isLoop", &SoundData::isLoop);
    fields.Add("localVolume", &SoundData::localVolume);
    fields.Add("localPitch", &SoundData::localPitch);
    fields.Add("fadeInTime", &SoundData::fadeInTime);
    fields.Add("fadeOutTime", &SoundData::fadeOutTime);
}

void BgmDataAsset::Describe(Fields<BgmDataAsset>& fields)
{
    // Only the clip is entered with Require. The other fields have defaults that work together:
    // both loop points at 0 loop the whole clip, at volume 1.
    fields.Require("bgm", &BgmDataAsset::bgm);
    fields.Add("introLength", &BgmDataAsset::introLength);
    fields.Add("endLength", &BgmDataAsset::endLength);
    fields.Add("volume", &BgmDataAsset::volume);
}

} // namespace CommonLibrary
