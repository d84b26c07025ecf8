/*
 * Edits a deck on copies of the owned cards. Initialize picks the cards that the character may
 * use, SwitchSelected moves single cards in and out of the deck, and Apply writes the resulting
 * holders back. Until then an edit can be dropped without undoing anything.
 */
#include "outgame/deck/SpellDeckModel.h"

#include "content/records/RowOrBlank.h"
#include "core/state/GameManager.h"

namespace Sorvanta {
namespace {

bool CanUse(int charaId, const SpellData& spell)
{
    // A spell proper to one character passes only if its row names that character; any other spell
    // passes for everybody.
    return !spell.IsBattleCharaProperSpell() || RowOrBlank(spell.Master()).scopeCategory == charaId;
}

} // namespace

// The later members read the spellData member, not the moved-from parameter, so it must stay
// declared first. The owned record has to exist, since it is dereferenced unchecked.
SpellDeckModel::DeckSpellData::DeckSpellData(SpellData spell, int selectedCharaId)
    : spellData(std::move(spell)),
      ownedSpellDataId(spellData.OwnedSpellData()->id),
      ownedSpellCharaId(spellData.OwnedSpellData()->charaId),
      isSelected(ownedSpellCharaId == selectedCharaId)
{
    spellData.SetOptionalEffectList();
}

void SpellDeckModel::DeckSpellData::SwitchSelected(int charaId)
{
    isSelected = !isSelected;
    // For character 7, a free card goes from holder 0 to 7 on the first tap and back to 0 on the
    // second.
    if (isSelected)
        SetCharaId(charaId);
    else
        TakeOffCharaId(charaId);
}

void SpellDeckModel::DeckSpellData::SetCharaId(int charaId)
{
    if (ownedSpellCharaId == 0)
        ownedSpellCharaId = charaId;
}

void SpellDeckModel::DeckSpellData::TakeOffCharaId(int charaId)
{
    if (ownedSpellCharaId == charaId)
        ownedSpellCharaId = 0;
}

void SpellDeckModel::Initialize(int charaId)
{
    selectedCharaId = charaId;
    deckSpellList.clear();
    for (const OwnedSpellData& card : GameManager::Instance().OwnedSpellList()) {
        const SpellData spell(card);
        if ((card.charaId == 0 || card.charaId == charaId) && CanUse(charaId, spell))
            deckSpellList.emplace_back(spell, charaId);
    }
    // Selected cards move to the front, and the stable partition keeps the owned order within both
    // groups. Later taps do not sort again, so cards stay in place while the deck is edited.
    std::ranges::stable_partition(deckSpellList, &DeckSpellData::isSelected);
}

bool SpellDeckModel::SwitchSelected(int spellId)
{
    const auto card = std::ranges::find(deckSpellList, spellId, &DeckSpellData::SpellId);
    if (card == deckSpellList.end())
        return false;
    card->SwitchSelected(selectedCharaId);
    return card->isSelected;
}

void SpellDeckModel::Apply() const
{
    GameManager& game = GameManager::Instance();
    // Unselected cards are written too, with holder 0; that is how a card leaves the deck. The
    // passive bonuses are renewed only after all holders are in place.
    for (const DeckSpellData& card : deckSpellList)
        game.UpdateOwnedSpellData(card.ownedSpellDataId, card.ownedSpellCharaId);
    if (OwnedBattleCharaData* chara = game.FindOwnedBattleChara(selectedCharaId))
        game.UpdateOwnedBattleCharaPassiveData(*chara);
}

int SpellDeckModel::SelectedSpellCount() const
{
    return static_cast<int>(std::ranges::count_if(deckSpellList, &DeckSpellData::isSelected));
}

} // namespace Sorvanta
