/*
 * Lists the owned characters and sends the chosen one on to the growth screen. Initialize starts
 * UpdateList and reports itself ready without waiting for the whole list, whose rows come in over
 * the following frames.
 */
#include "outgame/growth/EnhanceListScene.h"

#include "core/scenes/SequenceManager.h"
#include "core/state/GameManager.h"
#include "outgame/growth/EnhanceModel.h"
#include "platform/data/Fields.h"
#include "platform/ui/Button.h"

namespace Sorvanta {

void EnhanceListElement::Describe(Fields<EnhanceListElement>& fields)
{
    fields.Require("button", &EnhanceListElement::button);
    fields.Embed<&EnhanceListElement::summary>();
}

void EnhanceListScene::Describe(Fields<EnhanceListScene>& fields)
{
    fields.Inherit<SceneBase>();
    fields.Require("listElementHolderTr", &EnhanceListScene::listElementHolderTr);
    fields.Require("listElementTemplate", &EnhanceListScene::listElementTemplate);
}

void EnhanceListScene::Initialize(Action onInitialized)
{
    UpdateList();
    onInitialized();
}

Task EnhanceListScene::UpdateList()
{
    // The coroutine keeps its own vector, because it is suspended between rows and the owned list
    // may change in the meantime.
    const std::vector<OwnedBattleCharaData> charas = GameManager::Instance().OwnedBattleCharaList();
    for (const OwnedBattleCharaData& chara : charas) {
        AddRow(chara);
        co_await AfterFrames(1);
    }
}

void EnhanceListScene::AddRow(const OwnedBattleCharaData& chara)
{
    const Ref<EnhanceListElement> row = listElementTemplate.Instantiate(listElementHolderTr);
    row->SetUp(chara);
    // Only the id is captured, as chara belongs to the vector of UpdateList. It must be stored
    // before the scene changes, because the growth screen reads it from EnhanceModel when it
    // initializes.
    Listen(row->OnButtonClickAsObservable(), [id = chara.id] {
        EnhanceModel::Instance().SetSelectedCharaId(id);
        SequenceManager::Instance().ChangeScene(SceneType::Enhance);
    });
}

} // namespace Sorvanta
