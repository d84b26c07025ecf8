/*
 * Fills one enemy slot with the model for an image id, scales the slot's effect holder to the
 * model's height, and moves the slot to its place in the row. Load only adds a model, so a slot
 * that already holds one must go through Init, which releases first.
 */
#include "battle/stage/characters/BattleEnemyCharaController.h"

#include "content/loading/ResourceLoadManager.h"
#include "content/master/MasterDataManager.h"
#include "platform/data/Fields.h"
#include "platform/physics/Physics.h"

namespace Sorvanta {
namespace {

/// By the number of enemies less one, then by slot.
constexpr std::array<std::array<float, 3>, 3> slotXs{{{0, 0, 0}, {1, -1, -1}, {2, 0, -2}}};
/// Effects are made for a figure up to this tall, and grow so as not to be lost inside a taller one.
constexpr float usualHeight = 2.2f;
constexpr float largestEffectScale = 1.35f;

} // namespace

void BattleEnemyCharaController::Describe(Fields<BattleEnemyCharaController>& fields)
{
    fields.Inherit<CharaControllerBase>();
    fields.Require("dangerousAura", &BattleEnemyCharaController::dangerousAura);
}

void BattleEnemyCharaController::OnCreate()
{
    collider = GetComponent<Collider>();
}

Ref<EnemyChara3DModelController> BattleEnemyCharaController::EnemyChara3DModelController() const
{
    return chara3DModelController.As<Sorvanta::EnemyChara3DModelController>();
}

void BattleEnemyCharaController::Init(int imageId)
{
    Release();
    Load(imageId);
}

void BattleEnemyCharaController::Load(int imageId)
{
    const auto* row = MasterDataManager::Instance().GetEnemyResourceById(imageId);
    const auto model = PlaceModel(ResourceLoadManager::Instance().enemyLoader.Get(imageId), charaHolderTr);
    if (!model)
        return;
    // Without a master row the model still appears, as variant 0.
    model->Init(row ? row->subId : 0);
    // A model 2.64 tall gives 2.64 / 2.2 = 1.2. One of 1.1 stays at 1 instead of shrinking to 0.5,
    // and one of 4.4 stops at 1.35 instead of 2.
    if (effectHolderTr)
        effectHolderTr->SetLocalScale(Vector3(std::clamp(model->Height() / usualHeight, 1.0f, largestEffectScale)));
}

void BattleEnemyCharaController::Release()
{
    charaHolderTr->DestroyChildren();
    chara3DModelController = nullptr;
}

void BattleEnemyCharaController::AdjustXPos(int enemyCount)
{
    // With two enemies the row is 1, so slot 0 stands at x = 1 and slot 1 at -1. A count of 0
    // wraps round to a huge row, which the bounds check below turns into x = 0.
    const auto row = static_cast<size_t>(enemyCount) - 1;
    const auto slot = static_cast<size_t>(Index());
    Object().SetLocalPosition({row < slotXs.size() && slot < slotXs[row].size() ? slotXs[row][slot] : 0, 0, 0});
}

void BattleEnemyCharaController::SetColliderEnabled(bool isEnabled)
{
    if (collider)
        collider->SetEnabled(isEnabled);
}

} // namespace Sorvanta
