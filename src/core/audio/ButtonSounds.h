#pragma once

#include "core/audio/SoundEffectManager.h"

namespace CommonLibrary {

/// Plays a sound of its own at every click of its button.
class ButtonClickedSound : public Component {
public:
    static void Describe(Fields<ButtonClickedSound>& fields);

private:
    void Start() override;

    SoundData soundData;
};

} // namespace CommonLibrary

namespace Sorvanta {

/// Plays one of the interface's sounds when its button is clicked.
class ButtonSe : public Component {
public:
    static void Describe(Fields<ButtonSe>& fields);

private:
    void Start() override;

    SoundEffectManager::SoundEffectType type = SoundEffectManager::SoundEffectType::Select;
};

} // namespace Sorvanta
