/*
 * Lets a developer walk through the enemy resource table and look at the model and motions of each
 * row. The left and right buttons change a shared row index, then LoadEnemyByMasterIndex replaces
 * the pending load with one for the new row. When that load ends, it sets up the character and the
 * two labels. The motion buttons act on the character controller directly and do not touch the
 * index.
 */
#include "devtools/checks/Enemy3DModelCheckerManager.h"

#include "battle/stage/characters/BattleEnemyCharaController.h"
#include "content/loading/ResourceLoadManager.h"
#include "content/master/MasterDataManager.h"
#include "platform/data/Fields.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace Sorvanta::Tools {

void Enemy3DModelCheckerManager::Describe(Fields<Enemy3DModelCheckerManager>& fields)
{
    using Self = Enemy3DModelCheckerManager;
    fields.Require("enemyCharaController", &Self::enemyCharaController);
    fields.Add("changeEnemyButton", &Self::changeEnemyButton);
    fields.Require("attackButton", &Self::attackButton);
    fields.Require("magicButton", &Self::magicButton);
    fields.Require("damagedButton", &Self::damagedButton);
    fields.Require("dieButton", &Self::dieButton);
    fields.Require("leftButton", &Self::leftButton);
    fields.Require("rightButton", &Self::rightButton);
    fields.Require("imageIdText", &Self::imageIdText);
    fields.Require("resourceNameText", &Self::resourceNameText);
}

std::span<const Enemy3DModelCheckerManager::Row> Enemy3DModelCheckerManager::EnemyResources()
{
    return MasterDataManager::Instance().EnemyResourceMaster().param;
}

void Enemy3DModelCheckerManager::Start()
{
    LoadEnemyByMasterIndex();

    // The handler outlives this call, so it takes the motion by value.
    const auto playOnClick = [this](const Ref<Button>& button, CharaAnimationType motion) {
        OnClick(button, [this, motion] { enemyCharaController->PlayAnimation(motion); });
    };
    playOnClick(attackButton, CharaAnimationType::Attack1);
    playOnClick(magicButton, CharaAnimationType::Magic);
    playOnClick(damagedButton, CharaAnimationType::Damaged);
    playOnClick(dieButton, CharaAnimationType::Stunned);
    OnClick(leftButton, [this] { Step(-1); });
    OnClick(rightButton, [this] { Step(1); });
}

void Enemy3DModelCheckerManager::LoadEnemyByMasterIndex()
{
    // An empty table has no row even for index 0.
    if (EnemyResources().empty())
        return;
    const Row& row = EnemyResources()[currentIndex];
    // A slow load must not bring back a row that has since been left.
    modelLoad.Dispose();
    // The row is captured by reference and not copied, so the master table must stay in place
    // until the load ends.
    modelLoad = ResourceLoadManager::Instance().enemyLoader.LoadAsset(*this, row.resourceName, [this, &row](auto&) {
        enemyCharaController->Init(row.imageId);
        ShowEnemyInfo(row);
    });
}

void Enemy3DModelCheckerManager::ShowEnemyInfo(const Row& master)
{
    imageIdText->SetText(fmt::format("ImageId:{}", master.imageId));
    resourceNameText->SetText(fmt::format("{} / {}", master.resourceName, master.subId));
}

void Enemy3DModelCheckerManager::Step(int rows)
{
    // At least 1, so that an empty table does not lead to a division by zero in the next line.
    const int count = std::max(static_cast<int>(EnemyResources().size()), 1);
    // Adding the count keeps the sum from going negative. With 5 rows, a step of -1 from row 0
    // gives (0 - 1 + 5) % 5 = 4, and a step of 1 from row 4 gives 10 % 5 = 0.
    currentIndex = (currentIndex + rows + count) % count;
    LoadEnemyByMasterIndex();
}

} // namespace Sorvanta::Tools
