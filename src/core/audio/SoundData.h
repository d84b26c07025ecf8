#pragma once

#include "core/base/Namespaces.h"
#include "platform/assets/Asset.h"
#include "platform/data/Describe.h"

#include <string>

namespace Platform {
class AudioClip;
}

namespace CommonLibrary {

/// A clip and how to play it. Without a clip it stands for no sound.
struct SoundData {
    static void Describe(Fields<SoundData>& fields);

    void SetClip(Asset<AudioClip> newClip) { clip = std::move(newClip); }
    bool operator==(const SoundData&) const = default;

    Asset<AudioClip> clip;
    std::string localMixerGroup;
    bool isLoop = false;
    float localVolume = 1;
    float localPitch = 1;
    float fadeInTime = 0;
    float fadeOutTime = 0;
};

/// A track of music and its loop points in seconds.
struct BgmDataAsset {
    static void Describe(Fields<BgmDataAsset>& fields);

    Asset<AudioClip> bgm;
    /// Where the music jumps back to.
    float introLength = 0;
    /// Where it jumps from; 0 loops the whole clip.
    float endLength = 0;
    float volume = 1;
};

} // namespace CommonLibrary
