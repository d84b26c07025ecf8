/*
 * Shows the party slot by slot and opens the screens that change a slot. Each row is filled once
 * from the owned character whose deck number matches, or as vacant if there is none. A tap first
 * records the slot and its holder in CharaModel and then changes the scene, because the next
 * screen reads its subject from there.
 */
#include "outgame/deck/CharaDeckScene.h"

#include "core/define/Define.h"
#include "core/scenes/SequenceManager.h"
#include "core/state/FindRecord.h"
#include "core/state/GameManager.h"
#include "core/ui/popups/PopupManager.h"
#include "outgame/deck/CharaModel.h"
#include "outgame/menu/SellSpellPopup.h"
#include "platform/data/Fields.h"
#include "platform/ui/Text.h"

namespace Sorvanta {

void CharaDeckListElement::Describe(Fields<CharaDeckListElement>& fields)
{
    fields.Require("changeCharaButton", &CharaDeckListElement::changeCharaButton);
    fields.Require("changeSpellButton", &CharaDeckListElement::changeSpellButton);
    fields.Embed<&CharaDeckListElement::summary>();
    fields.Require("statusGroupObj", &CharaDeckListElement::statusGroupObj);
    fields.Require("vacancyObj", &CharaDeckListElement::vacancyObj);
}

void CharaDeckListElement::SetUp(const OwnedBattleCharaData* data)
{
    const bool isHeld = data != nullptr;
    // An empty slot has no record to show, so only the name is cleared; the status group and the
    // spell button are hidden below. The button for choosing a character stays.
    if (isHeld)
        summary.Show(*data);
    else
        summary.nameText->SetText("");
    changeSpellButton->Object().SetActive(isHeld);
    statusGroupObj->SetActive(isHeld);
    vacancyObj->SetActive(!isHeld);
}

void CharaDeckScene::Describe(Fields<CharaDeckScene>& fields)
{
    fields.Inherit<SceneBase>();
    fields.Require("sellSpellButton", &CharaDeckScene::sellSpellButton);
    fields.Require("listElements", &CharaDeckScene::listElements);
}

void CharaDeckScene::Initialize(Action onInitialized)
{
    // Slots count from 1 and the list from 0, so slot 1 uses element 0. Fewer elements than slots
    // makes at() throw.
    for (int deckNo = 1; deckNo <= Define::CHARA_DECK_COUNT; ++deckNo)
        SetUpSlot(deckNo, *listElements.at(deckNo - 1));
    onInitialized();
    OnClick(sellSpellButton, [] { PopupManager::Instance().Open<SellSpellPopup>()->SetUp(); });
}

void CharaDeckScene::SetUpSlot(int deckNo, CharaDeckListElement& row)
{
    const OwnedBattleCharaData* holder =
        FindRecord(GameManager::Instance().OwnedBattleCharaList(), &OwnedBattleCharaData::numberInDeck, deckNo);
    row.SetUp(holder);

    // The holder's id is copied while the slot is set up, with 0 standing for nobody, so the
    // action never needs the record's pointer later.
    const auto open = [deckNo, charaId = holder ? holder->id : 0](SceneType screen) {
        CharaModel::Instance().SetSelectedCharaIdAndDeckNo(charaId, deckNo);
        SequenceManager::Instance().ChangeScene(screen);
    };
    Listen(row.OnChangeCharaButtonClickAsObservable(), [open] { open(SceneType::CharaSelect); });
    Listen(row.OnChangeSpellButtonClickAsObservable(), [open] { open(SceneType::SpellDeck); });
}

} // namespace Sorvanta
