/*
 * Turns the field's focus points into the character controllers attached to them. Nothing is
 * cached: a query goes through the point group again and reads the components, so its answer fits
 * the field at that moment.
 */
#include "battle/stage/camerawork/CameraFocusTrManager.h"

#include "battle/stage/characters/BattleEnemyCharaController.h"
#include "battle/stage/characters/BattlePlayerCharaController.h"
#include "platform/data/Fields.h"

namespace Sorvanta {
namespace {

template <class View>
std::vector<View*> ViewsOn(std::span<const Ref<GameObject>> points)
{
    // Points that are empty or lack the view are left out, so a place in the result need not be
    // the slot number: with slot 1 empty, slots 0 and 2 come back at 0 and 1.
    std::vector<View*> views;
    for (const Ref<GameObject>& point : points) {
        if (View* view = point ? point->GetComponent<View>() : nullptr)
            views.push_back(view);
    }
    return views;
}

} // namespace

void CameraFocusTrManager::Describe(Fields<CameraFocusTrManager>& fields)
{
    fields.Require("FocusTrObjectGroup", &CameraFocusTrManager::focusTrObjectGroup);
}

std::vector<BattlePlayerCharaController*> CameraFocusTrManager::PlayerCharaControllers() const
{
    return ViewsOn<BattlePlayerCharaController>(focusTrObjectGroup.PlayerTrs());
}

std::vector<BattleEnemyCharaController*> CameraFocusTrManager::EnemyCharaControllers() const
{
    return ViewsOn<BattleEnemyCharaController>(focusTrObjectGroup.EnemyTrs());
}

CharaControllerBase* CameraFocusTrManager::GetCharaController(bool isPlayer, int index) const
{
    const Ref<GameObject> point = focusTrObjectGroup.GetTr(isPlayer, true, index);
    return point ? point->GetComponent<CharaControllerBase>() : nullptr;
}

BattleEnemyCharaController* CameraFocusTrManager::GetEnemyController(int index) const
{
    // The cast passes null on, so a missing slot and a controller of another type both give null.
    return dynamic_cast<BattleEnemyCharaController*>(GetCharaController(false, index));
}

} // namespace Sorvanta
