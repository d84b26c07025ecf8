/*
 * Lists the owned characters and puts the tapped one into the party slot chosen on the screen
 * before. Rows are added one per frame by a coroutine, so a long list does not have to be built in
 * a single frame. The slot number is read from CharaModel only when a choice is made.
 */
#include "outgame/deck/CharaSelectScene.h"

#include "core/scenes/SequenceManager.h"
#include "core/state/GameManager.h"
#include "outgame/deck/CharaModel.h"
#include "platform/data/Fields.h"
#include "platform/ui/Button.h"

namespace Sorvanta {

void CharaSelectListElement::Describe(Fields<CharaSelectListElement>& fields)
{
    fields.Require("button", &CharaSelectListElement::button);
    fields.Embed<&CharaSelectListElement::summary>();
    fields.Require("inDeckText", &CharaSelectListElement::inDeckText);
}

void CharaSelectListElement::SetUp(const OwnedBattleCharaData& data)
{
    summary.Show(data);
    inDeckText->SetActive(data.IsInDeck());
}

void CharaSelectScene::Describe(Fields<CharaSelectScene>& fields)
{
    fields.Inherit<SceneBase>();
    fields.Require("listElementHolderTr", &CharaSelectScene::listElementHolderTr);
    fields.Require("listElementTemplate", &CharaSelectScene::listElementTemplate);
}

void CharaSelectScene::Initialize(Action onInitialized)
{
    // The task is not awaited, so onInitialized does not wait for the whole list.
    UpdateList();
    onInitialized();
}

Task CharaSelectScene::UpdateList()
{
    // The list is copied because the loop is suspended between rows: its references stay valid
    // even if the owned characters change meanwhile.
    const std::vector<OwnedBattleCharaData> charas = GameManager::Instance().OwnedBattleCharaList();
    for (const OwnedBattleCharaData& chara : charas) {
        const Ref<CharaSelectListElement> row = listElementTemplate.Instantiate(listElementHolderTr);
        row->SetUp(chara);
        Listen(row->OnButtonClickAsObservable(), [this, charaId = chara.id] { Choose(charaId); });
        co_await AfterFrames(1);
    }
}

void CharaSelectScene::Choose(int charaId)
{
    // The slot is updated before going back, so the party is already changed when this screen is
    // left.
    GameManager::Instance().UpdateCharaDeck(CharaModel::Instance().SelectedDeckNo(), charaId);
    isDataChanged = true;
    SequenceManager::Instance().Back();
}

} // namespace Sorvanta
