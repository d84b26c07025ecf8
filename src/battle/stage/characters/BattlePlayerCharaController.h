#pragma once

#include "battle/stage/characters/CharaControllerBase.h"
#include "battle/stage/characters/PlayerChara3DModelController.h"

namespace Sorvanta {

/// A party member's slot in battle.
class BattlePlayerCharaController : public CharaControllerBase {
public:
    /// Places the character's model, which must have been preloaded.
    void Init(int id);

    bool IsPlayer() const override { return true; }
    /// Also lets the character cry out when it is hurt or falls.
    void PlayAnimation(CharaAnimationType animationType) override;
    Ref<Sorvanta::PlayerChara3DModelController> PlayerChara3DModelController() const;

private:
    int charaId = 0;
};

} // namespace Sorvanta
