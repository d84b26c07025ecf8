#pragma once

#include "battle/stage/characters/CharaControllerBase.h"
#include "battle/stage/characters/EnemyChara3DModelController.h"

namespace Platform {
class Collider;
}

namespace Sorvanta {

/// An enemy's slot in battle, which the player can tap.
class BattleEnemyCharaController : public CharaControllerBase {
public:
    static void Describe(Fields<BattleEnemyCharaController>& fields);

    bool IsPlayer() const override { return false; }
    Ref<Sorvanta::EnemyChara3DModelController> EnemyChara3DModelController() const;

    /// `Release`, then `Load`.
    void Init(int imageId);
    /// Places the model of that image id, which must have been preloaded, in its row's variant.
    void Load(int imageId);
    void Release();

    /// Moves it to its place in a row of that many enemies.
    void AdjustXPos(int enemyCount);
    void SetColliderEnabled(bool isEnabled);
    void ShowDangerousAura() { dangerousAura->SetActive(true); }
    void HideDangerousAura() { dangerousAura->SetActive(false); }

private:
    void OnCreate() override;

    Ref<GameObject> dangerousAura;
    Ref<Collider> collider;
};

} // namespace Sorvanta
