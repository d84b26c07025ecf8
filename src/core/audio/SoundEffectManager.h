/*
 * Gives the interface one place to ask for its standard sounds, by kind or through shortcuts that
 * pass a fixed kind to PlaySe().
 */
#pragma once

#include "core/audio/SoundData.h"
#include "core/base/SingletonComponent.h"

namespace Sorvanta {

/// The sounds of the user interface, by kind.
class SoundEffectManager : public TemplateSingleton<SoundEffectManager> {
public:
    // A new kind also needs a SoundData field, an entry in Describe() and a case in SoundOf().
    NESTED_NAMED_ENUM(SoundEffectType, Ok = 1, Select = 2, Detailed = 3, Cancel = 11, BattleCommandSelect = 21);

    static void Describe(Fields<SoundEffectManager>& fields);

    void PlaySe(SoundEffectType type) const;
    void PlayOkButtonSound() const { PlaySe(SoundEffectType::Ok); }
    void PlaySelectButtonSound() const { PlaySe(SoundEffectType::Select); }
    void PlayDetailedButtonSound() const { PlaySe(SoundEffectType::Detailed); }
    void PlayCancelButtonSound() const { PlaySe(SoundEffectType::Cancel); }
    void PlayBattleCommandSelectSound() const { PlaySe(SoundEffectType::BattleCommandSelect); }
    void PlayBattleFirstCommandSelectSound() const;

private:
    // Points into this object, or is null for a value without a case.
    const SoundData* SoundOf(SoundEffectType type) const;

    SoundData okButtonSound;
    SoundData selectSound;
    SoundData detailedSound;
    SoundData cancelButtonSound;
    // Has no SoundEffectType, so ButtonSe cannot choose it.
    SoundData startActionCommandSelectSound;
    SoundData battleCommandSelectSound;
};

} // namespace Sorvanta
