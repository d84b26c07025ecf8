/*
 * Both components subscribe to the clicks of the Button on their own object when they start, and
 * do nothing without one. ButtonClickedSound plays its own SoundData, while ButtonSe names a kind
 * that SoundEffectManager turns into a sound.
 */
#include "core/audio/ButtonSounds.h"

#include "core/audio/SoundManager.h"
#include "platform/data/Fields.h"
#include "platform/ui/Button.h"

namespace CommonLibrary {

void ButtonClickedSound::Describe(Fields<ButtonClickedSound>& fields)
{
    fields.Embed<&ButtonClickedSound::soundData>();
}

void ButtonClickedSound::Start()
{
    if (const auto* button = GetComponent<Button>())
        Listen(button->OnClick(), [this] { SoundManager::Instance().PlaySe(soundData); });
}

} // namespace CommonLibrary

namespace Sorvanta {

void ButtonSe::Describe(Fields<ButtonSe>& fields)
{
    fields.Add("type", &ButtonSe::type);
}

void ButtonSe::Start()
{
    // A click that sounds mutes the ones in the next 5 frames.
    constexpr int quietFrames = 5;
    if (const auto* button = GetComponent<Button>())
        Listen(ThrottleFirstFrames(button->OnClick(), quietFrames),
               [this] { SoundEffectManager::Instance().PlaySe(type); });
}

} // namespace Sorvanta
