/*
 * Swaps the models that stand in the sample scene's party and enemy slots. A party slot is emptied
 * and refilled a frame later; an enemy slot fades its model out, releases it and fades the next
 * one in. Reload and SwitchInfo chain the two fades through callbacks, and SetupModelInfo places
 * whichever model and variant the selection indexes name.
 */
#include "devtools/prototype/BattleProtoCharaControllers.h"

#include "content/loading/ResourceLoadManager.h"
#include "devtools/prototype/BattleProtoMasters.h"
#include "platform/base/Log.h"
#include "platform/data/Fields.h"

namespace BattleProto {
namespace {

constexpr int variantCount = 5;

} // namespace

void BattleProtoPlayerCharaController::Init()
{
    chara3DModelController = Object().GetComponentInChildren<PlayerChara3DModelController>();
}

void BattleProtoPlayerCharaController::ReloadChara(int charaId, Action onLoaded)
{
    Object().DestroyChildren();
    Listen(AfterFrames(1), [this, charaId, onLoaded = std::move(onLoaded)] {
        // Two reloads in one frame must not leave two models.
        Object().DestroyChildren();
        const auto* row = Masters().CharaMaster().GetCharaDataById(charaId);
        // A missing row or model is logged and the callback still comes, so the callback does not
        // prove that a model stands in the slot.
        if (!row || !PlaceModel(ResourceLoadManager::Instance().player3DModelLoader.Get(row->resourceName), Object()))
            Log::Error("The model of the prototype's character {} is not loaded", charaId);
        Call(onLoaded);
    });
}

void BattleProtoEnemyCharaController::Describe(Fields<BattleProtoEnemyCharaController>& fields)
{
    fields.Inherit<CharaControllerBase>();
    fields.Require("enemyHolderTr", &BattleProtoEnemyCharaController::enemyHolderTr);
    fields.Require("dangerousAura", &BattleProtoEnemyCharaController::dangerousAura);
    fields.Add("enemyModelNames", &BattleProtoEnemyCharaController::enemyModelNames);
}

Ref<EnemyChara3DModelController> BattleProtoEnemyCharaController::Chara3DModelController() const
{
    return chara3DModelController.As<EnemyChara3DModelController>();
}

void BattleProtoEnemyCharaController::Appear(Action onCompleted)
{
    SetupModelInfo();
    if (const auto model = Chara3DModelController())
        model->Fade(false, std::move(onCompleted));
    else
        Call(onCompleted);
}

void BattleProtoEnemyCharaController::Disappear(Action onCompleted)
{
    // Appear does not switch the aura on again, so it stays off after a reload until
    // ShowDangerousAura is called.
    HideDangerousAura();
    const auto model = Chara3DModelController();
    if (!model)
        return Call(onCompleted);
    model->Fade(true, [this, onCompleted = std::move(onCompleted)] {
        // The release comes before the callback, so whoever waits for it finds the slot empty.
        Release();
        Call(onCompleted);
    });
}

void BattleProtoEnemyCharaController::Reload(Action onCompleted)
{
    Disappear([this, onCompleted = std::move(onCompleted)] { Appear(onCompleted); });
}

void BattleProtoEnemyCharaController::AppearNext(Action onCompleted)
{
    // One counter drives both choices. With the two default names, counts 1, 2 and 5 give model
    // and variant 1/1, 0/2 and 1/0, and the pairs repeat after ten steps. The name list must not
    // be empty.
    ++selectingCounter;
    selectingModelNameIndex = selectingCounter % static_cast<int>(enemyModelNames.size());
    selectingTypeIndex = selectingCounter % variantCount;
    Appear(std::move(onCompleted));
}

void BattleProtoEnemyCharaController::SwitchInfo(Action onCompleted)
{
    Disappear([this, onCompleted = std::move(onCompleted)] { AppearNext(onCompleted); });
}

void BattleProtoEnemyCharaController::SetupModelInfo()
{
    // A model that is still fading out would take its successor with it.
    Release();
    const std::string& name = enemyModelNames.at(selectingModelNameIndex);
    if (const auto model = PlaceModel(ResourceLoadManager::Instance().enemyLoader.Get(name), enemyHolderTr))
        model->Init(selectingTypeIndex);
    else
        Log::Error("The enemy model {} is not loaded", name);
}

void BattleProtoEnemyCharaController::Release()
{
    enemyHolderTr->DestroyChildren();
    chara3DModelController = nullptr;
}

} // namespace BattleProto
