#pragma once

#include "content/master/BattleTables.h"
#include "core/ui/View.h"

#include <span>

namespace Sorvanta {
class BattleEnemyCharaController;
}

namespace Sorvanta::Tools {

/// Steps through the enemy resource table, showing each row's model in a battle slot and playing its motions.
class Enemy3DModelCheckerManager : public View {
public:
    using Row = Excel::EnemyResourceMaster::Param;

    static void Describe(Fields<Enemy3DModelCheckerManager>& fields);

    /// Released or not.
    static std::span<const Row> EnemyResources();

    void LoadEnemyByMasterIndex();
    void ShowEnemyInfo(const Row& master);

private:
    void Start() override;
    /// Goes round at either end.
    void Step(int rows);

    Ref<BattleEnemyCharaController> enemyCharaController;
    /// It has no effect.
    Ref<Button> changeEnemyButton;
    Ref<Button> attackButton;
    Ref<Button> magicButton;
    Ref<Button> damagedButton;
    Ref<Button> dieButton;
    Ref<Button> leftButton;
    Ref<Button> rightButton;
    Ref<Text> imageIdText;
    Ref<Text> resourceNameText;
    int currentIndex = 0;
    Subscription modelLoad;
};

} // namespace Sorvanta::Tools
