/*
 * Runs the deck editor: it loads the chosen character's cards into a working copy and serves them
 * to a recycling list as rows. A tap changes the working copy and then the stored count, and a
 * watcher on that count updates the text, the hints and the OK button. Confirming writes the copy
 * back and returns to the previous screen.
 */
#include "outgame/deck/SpellDeckScene.h"

#include "content/loading/ResourceLoadManager.h"
#include "content/records/RowOrBlank.h"
#include "core/define/Define.h"
#include "core/scenes/SequenceManager.h"
#include "core/state/GameManager.h"
#include "core/ui/help/HelpPopup.h"
#include "core/ui/popups/PopupManager.h"
#include "outgame/CardGrid.h"
#include "outgame/deck/CharaModel.h"
#include "outgame/deck/SpellDeckRowElement.h"
#include "platform/data/Fields.h"
#include "platform/ui/Text.h"

namespace Sorvanta {

void SpellDeckScene::Describe(Fields<SpellDeckScene>& fields)
{
    fields.Inherit<SceneBase>();
    fields.Embed<&SpellDeckScene::portrait>();
    fields.Require("charaNameText", &SpellDeckScene::charaNameText);
    fields.Require("spellScroller", &SpellDeckScene::spellScroller);
    fields.Require("edgeImageTr", &SpellDeckScene::edgeImageTr);
    fields.Require("listElementTemplate", &SpellDeckScene::listElementTemplate);
    fields.Require("spellCountText", &SpellDeckScene::spellCountText);
    fields.Require("tooFewObj", &SpellDeckScene::tooFewObj);
    fields.Require("tooManyObj", &SpellDeckScene::tooManyObj);
    fields.Require("readyObj", &SpellDeckScene::readyObj);
    fields.Require("okButton", &SpellDeckScene::okButton);
    fields.Require("helpButton", &SpellDeckScene::helpButton);
}

int SpellDeckScene::RowCount() const
{
    // With 5 cards to a row, 12 cards give 12 / 5 + 1 = 3 rows; 10 cards also give 3, the last of
    // them empty.
    return CardGrid::RowCount(spellDeckModel.SpellCount(), SpellDeckRowElement::iconCount);
}

float SpellDeckScene::RowHeight(int) const
{
    return CardGrid::rowHeight;
}

GameObject& SpellDeckScene::RowView(RecyclingList& list, int row)
{
    SpellDeckRowElement& view = list.TakeRowView(listElementTemplate);
    // Row 2 of 12 cards starts at card 10 and gets the remaining two, so three of its cells are
    // hidden. A row past the end gets an empty span.
    view.SetData(CardGrid::CardsOfRow(spellDeckModel.DeckSpellList(), row, SpellDeckRowElement::iconCount),
                 spellDeckModel, [this] { selectedSpellCount = spellDeckModel.SelectedSpellCount(); });
    return view.Object();
}

void SpellDeckScene::Initialize(Action onInitialized)
{
    // With no such character, Edit is skipped: the list gets no source here and the count stays 0.
    if (const auto* charaData = GameManager::Instance().FindOwnedBattleChara(CharaModel::Instance().SelectedCharaId()))
        Edit(*charaData);
    Watch([this] { return selectedSpellCount; }, [this](int count) { ShowSpellCount(count); });
    OnClick(okButton, [this] { Confirm(); });
    OnClick(helpButton, [] { PopupManager::Instance().Open<HelpPopup>()->SetUp(HelpType::SpellDeck); });
    edgeImageTr->SetAsLastSibling();
    onInitialized();
}

void SpellDeckScene::OnDestroy()
{
    // As the game quits, the loaders may have gone first.
    if (ResourceLoadManager::IsValid())
        ResourceLoadManager::Instance().supportCharaLoader.Release();
}

void SpellDeckScene::Edit(const OwnedBattleCharaData& charaData)
{
    // The model is filled first, because the count and the rows are taken from it. The scroller
    // gets its source last, when there are cards to serve.
    spellDeckModel.Initialize(charaData.id);
    portrait.Show(charaData.id);
    charaNameText->SetText(RowOrBlank(charaData.Master()).name);
    selectedSpellCount = spellDeckModel.SelectedSpellCount();
    spellScroller->SetSource(*this);
}

void SpellDeckScene::ShowSpellCount(int count)
{
    spellCountText->SetText(fmt::format("{}/{}", count, Define::SPELL_DECK_COUNT));
    // Only the exact count enables the button. One card fewer or more disables it, and just one of
    // the three hint objects is active at a time.
    okButton->SetInteractable(count == Define::SPELL_DECK_COUNT);
    readyObj->SetActive(count == Define::SPELL_DECK_COUNT);
    tooFewObj->SetActive(count < Define::SPELL_DECK_COUNT);
    tooManyObj->SetActive(count > Define::SPELL_DECK_COUNT);
}

void SpellDeckScene::Confirm()
{
    // The button follows the count only once a frame, and a card may have been tapped since.
    if (selectedSpellCount != Define::SPELL_DECK_COUNT)
        return;
    // The owned cards are updated and the change is flagged before the scene is left.
    spellDeckModel.Apply();
    isDataChanged = true;
    SequenceManager::Instance().Back();
}

} // namespace Sorvanta
