#pragma once

#include "battle/stage/characters/CharaControllerBase.h"

namespace Sorvanta {

/// Grows an effect that is made under a slot to suit the character who stands there.
class FitToCharacter : public Component {
private:
    void OnCreate() override
    {
        if (const auto* slot = Object().GetComponentInParent<CharaControllerBase>())
            Object().SetLocalScale(Object().LocalScale() * slot->EffectScale());
    }
};

} // namespace Sorvanta
