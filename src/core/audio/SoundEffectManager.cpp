/*
 * Holds the interface's sounds and plays them through SoundManager. PlaySe() finds the sound of a
 * kind with SoundOf(), while the sound for the first battle command has no kind and is played by a
 * method of its own.
 */
#include "core/audio/SoundEffectManager.h"

#include "core/audio/SoundManager.h"
#include "platform/data/Fields.h"

namespace Sorvanta {

void SoundEffectManager::Describe(Fields<SoundEffectManager>& fields)
{
    fields.Add("okButtonSound", &SoundEffectManager::okButtonSound);
    fields.Add("selectSound", &SoundEffectManager::selectSound);
    fields.Add("detailedSound", &SoundEffectManager::detailedSound);
    fields.Add("cancelButtonSound", &SoundEffectManager::cancelButtonSound);
    fields.Add("startActionCommandSelectSound", &SoundEffectManager::startActionCommandSelectSound);
    fields.Add("battleCommandSelectSound", &SoundEffectManager::battleCommandSelectSound);
}

void SoundEffectManager::PlaySe(SoundEffectType type) const
{
    if (const SoundData* sound = SoundOf(type))
        SoundManager::Instance().PlaySe(*sound);
}

void SoundEffectManager::PlayBattleFirstCommandSelectSound() const
{
    SoundManager::Instance().PlaySe(startActionCommandSelectSound);
}

const SoundData* SoundEffectManager::SoundOf(SoundEffectType type) const
{
    switch (type) {
    case SoundEffectType::Ok: return &okButtonSound;
    case SoundEffectType::Select: return &selectSound;
    case SoundEffectType::Detailed: return &detailedSound;
    case SoundEffectType::Cancel: return &cancelButtonSound;
    case SoundEffectType::BattleCommandSelect: return &battleCommandSelectSound;
    }
    // Reached by a value that names no kind, such as 0, and PlaySe() then stays silent. Without a
    // default case, compilers can warn when a new kind is missing from the switch.
    return nullptr;
}

} // namespace Sorvanta
