#pragma once

#include "battle/stage/camerawork/CameraFocusTrObjectGroup.h"
#include "core/base/SingletonComponent.h"

namespace Sorvanta {

class BattleEnemyCharaController;
class BattlePlayerCharaController;
class CharaControllerBase;

/// Holds the battle field's focus points, and gives the slot views that stand on them.
class CameraFocusTrManager : public SingletonComponent<CameraFocusTrManager> {
public:
    static void Describe(Fields<CameraFocusTrManager>& fields);

    const CameraWork::CameraFocusTrObjectGroup& FocusTrObjectGroup() const { return focusTrObjectGroup; }
    /// In slot order.
    std::vector<BattlePlayerCharaController*> PlayerCharaControllers() const;
    std::vector<BattleEnemyCharaController*> EnemyCharaControllers() const;
    /// Null for a slot that the field lacks.
    CharaControllerBase* GetCharaController(bool isPlayer, int index) const;
    BattleEnemyCharaController* GetEnemyController(int index) const;

private:
    CameraWork::CameraFocusTrObjectGroup focusTrObjectGroup;
};

} // namespace Sorvanta
