/*
 * Keeps the player's items, cards and characters, and the links between them. A grant enters
 * through AddItem, which sends it to the card, music or stock rules; a card that cannot be kept
 * comes back through AddItem as its conversion item. A card names the character whose deck holds
 * it, and a character names its party slot, with 0 for none in both cases. Entries without a
 * released row wait in the unlisted vectors, so code that adds something has to look there for
 * duplicates too.
 */
#include "content/master/MasterDataManager.h"
#include "content/records/RowOrBlank.h"
#include "core/state/FindRecord.h"
#include "core/state/GameManager.h"

#include <set>

namespace CommonLibrary {

using namespace Sorvanta;

namespace {

// Type and id together identify a stock entry. The `auto&` lets const and non-const callers share
// this, and the pointer returned is const to match.
auto* FindStock(auto& ownedItems, ItemType type, int id)
{
    return FindRecord(ownedItems, [&](const OwnedItemData& item) { return item.type == type && item.id == id; });
}

} // namespace

AddItemResult GameManager::AddItem(const ItemData& itemData, int quantity)
{
    switch (itemData.type) {
    // Cards and tracks are granted one at a time, so `quantity` counts for stock items alone.
    case ItemType::Spellcard: return AddSpellcard(itemData);
    case ItemType::BGM: AddBgmUnlockData(itemData.id); return AddItemResult::Success;
    default: return AddToStock(itemData.type, itemData.id, quantity);
    }
}

AddItemResult GameManager::AddSpellcard(const ItemData& card)
{
    const auto convert = [&](AddItemResult reason) {
        const ItemData converted = *card.SpellConvertedItem();
        AddItem(converted, converted.quantity);
        return reason;
    };
    // The order of the tests decides which reason the player is given: a card that is both set for
    // disposal and already owned is reported as disposed of. A card without a row skips the
    // disposal test. With the threshold at rarity 2, cards of rarity 1 and 2 are converted and one
    // of 3 goes on to the next test.
    const auto* row = card.SpellcardMaster();
    if (row && state.settingInfo.IsSpellAutoDisposeValid() && row->rarity <= state.settingInfo.spellAutoDisposeRarity)
        return convert(AddItemResult::SpellToItemAuto);
    if (IsSpellCountMax())
        return convert(AddItemResult::SpellToItemOverLimit);
    // Unlisted cards count as owned here, or the same card could turn up twice once its row is
    // released.
    if (FindOwnedSpell(card.id) || FindRecord(unlistedSpells, &OwnedSpellData::spellId, card.id))
        return convert(AddItemResult::SpellToItemDoubled);
    AddSpell(card.id, 0);
    return AddItemResult::Success;
}

AddItemResult GameManager::AddToStock(ItemType type, int id, int quantity)
{
    // AddQuantity returns true when the grant went over the item's limit.
    if (OwnedItemData* stock = FindStock(state.ownedItemList, type, id))
        return stock->AddQuantity(quantity) ? AddItemResult::ItemOverLimit : AddItemResult::Success;
    // The cap applies only from the next grant on.
    state.ownedItemList.push_back({id, type, std::max(quantity, 0)});
    return AddItemResult::Success;
}

void GameManager::ConsumeItem(ItemType type, int id, int quantity)
{
    // Without a stock entry nothing happens, and no entry is made.
    if (OwnedItemData* stock = FindStock(state.ownedItemList, type, id))
        stock->ReduceQuantity(quantity);
}

void GameManager::ConsumeItem(const ItemData& itemData, int quantity)
{
    ConsumeItem(itemData.type, itemData.id, quantity);
}

int GameManager::GetOwnedItemQuantity(ItemType type, int id) const
{
    const OwnedItemData* stock = FindStock(state.ownedItemList, type, id);
    return stock ? stock->quantity : 0;
}

void GameManager::AddSpell(int spellId, int charaId)
{
    OwnedSpellData card(spellId, charaId);
    // Draws again until neither list has the id, because UpdateOwnedSpellData finds a card by it
    // and would otherwise move the wrong one.
    while (FindRecord(state.ownedSpellList, &OwnedSpellData::id, card.id) ||
           FindRecord(unlistedSpells, &OwnedSpellData::id, card.id))
        card.id = Define::GetRandomId();
    card.SetObtained();
    const bool isListed = MasterDataManager::Instance().GetSpellCardById(spellId) != nullptr;
    (isListed ? state.ownedSpellList : unlistedSpells).push_back(card);
}

void GameManager::SellSpell(const SpellData& spellData)
{
    const auto card = std::ranges::find(state.ownedSpellList, spellData.id, &OwnedSpellData::spellId);
    if (card == state.ownedSpellList.end() || card->charaId > 0)
        return;
    // The iterator is invalid from here on, so the rarity below is taken from `spellData`.
    state.ownedSpellList.erase(card);
    AddToStock(Define::SPELL_CONVERT_ITEM_TYPE, Define::SPELL_CONVERT_ITEM_ID,
               Define::GetSpellConvertItemQuantity(RowOrBlank(spellData.Master()).rarity));
}

void GameManager::UpdateOwnedSpellData(int64_t id, int charaId)
{
    // Only the link changes; the passive data of the characters concerned is not recomputed here.
    if (OwnedSpellData* card = FindRecord(state.ownedSpellList, &OwnedSpellData::id, id))
        card->UpdateCharaId(charaId);
}

std::optional<OwnedSpellData> GameManager::FindOwnedSpell(int spellId) const
{
    const OwnedSpellData* card = FindRecord(state.ownedSpellList, &OwnedSpellData::spellId, spellId);
    return card ? std::optional(*card) : std::nullopt;
}

bool GameManager::IsSpellCountMax() const
{
    // Tests for at least the limit, not for equality, since AddSpell can take the list past it.
    // Unlisted cards do not count.
    return std::ssize(state.ownedSpellList) >= Define::MAX_SPELL_QUANTITY;
}

void GameManager::AddBattleChara(int charaId, int numberInDeck)
{
    if (OwnsBattleChara(charaId) || FindRecord(unlistedCharas, &OwnedBattleCharaData::id, charaId))
        return;
    const MasterDataManager& tables = MasterDataManager::Instance();
    // The slot is chosen before the character is in the list, so it cannot find itself as the
    // holder.
    const OwnedBattleCharaData chara(charaId, FreeDeckNo(numberInDeck));
    (chara.Master() ? state.ownedBattleCharaList : unlistedCharas).push_back(chara);

    for (const auto& row : tables.GetCharaInitialSpells(charaId)) {
        // An initial card that the player already has is moved to the newcomer, even out of
        // another character's deck, and not added a second time.
        if (OwnedSpellData* card = FindRecord(state.ownedSpellList, &OwnedSpellData::spellId, row.spellId))
            card->UpdateCharaId(charaId);
        else
            AddSpell(row.spellId, charaId);
    }
    // Not only the newcomer's: a card may have come out of another deck.
    UpdateAllPassiveData();
}

/// `wanted` unless somebody holds it; then the first free slot, or 0 when the party is full.
int GameManager::FreeDeckNo(int wanted) const
{
    const auto isFree = [this](int deckNo) {
        return !FindRecord(state.ownedBattleCharaList, &OwnedBattleCharaData::numberInDeck, deckNo);
    };
    // Any number of characters may be outside the party, so 0 is never treated as taken. If 2 is
    // wanted but held, and 1 is held as well, the search goes on to 3, provided the party has that
    // many slots.
    if (wanted == 0 || isFree(wanted))
        return wanted;
    for (int deckNo = 1; deckNo <= Define::CHARA_DECK_COUNT; ++deckNo) {
        if (isFree(deckNo))
            return deckNo;
    }
    return 0;
}

void GameManager::UpdateCharaDeck(int deckNo, int charaId)
{
    OwnedBattleCharaData* chosen = FindOwnedBattleChara(charaId);
    if (!chosen)
        return;
    // The holder has to be looked up before the chosen character takes the slot, or the search
    // could find the chosen one. If A holds slot 1 and B slot 3, putting B into 1 sends A to 3; if
    // B was in no slot, A leaves the party.
    if (auto* holder = FindRecord(state.ownedBattleCharaList, &OwnedBattleCharaData::numberInDeck, deckNo))
        holder->ChangeDeckNo(chosen->numberInDeck);
    chosen->ChangeDeckNo(deckNo);
}

void GameManager::UpdateOwnedBattleCharaPassiveData(OwnedBattleCharaData& ownedBattleChara) const
{
    // Collects the cards of this character's deck in list order. A character without cards passes
    // an empty list, which clears out what earlier cards gave.
    std::vector<int> spellIds;
    for (const OwnedSpellData& card : state.ownedSpellList) {
        if (card.charaId == ownedBattleChara.id)
            spellIds.push_back(card.spellId);
    }
    ownedBattleChara.UpdatePassiveData(spellIds);
}

void GameManager::UpdateAllPassiveData()
{
    for (OwnedBattleCharaData& chara : state.ownedBattleCharaList)
        UpdateOwnedBattleCharaPassiveData(chara);
}

OwnedBattleCharaData* GameManager::FindOwnedBattleChara(int charaId)
{
    // The pointer leads into the list itself, so it must not be kept across a call that adds
    // characters.
    return FindRecord(state.ownedBattleCharaList, &OwnedBattleCharaData::id, charaId);
}

bool GameManager::OwnsBattleChara(int charaId) const
{
    return FindRecord(state.ownedBattleCharaList, &OwnedBattleCharaData::id, charaId) != nullptr;
}

std::vector<int> GameManager::OwnedBattleCharaIds() const
{
    const auto ids = state.ownedBattleCharaList | std::views::transform(&OwnedBattleCharaData::id);
    return {ids.begin(), ids.end()};
}

std::vector<OwnedBattleCharaData> GameManager::SortieBattleCharaList() const
{
    // Works on a copy, so sorting and trimming leave the owned list as it is. Slots 3, 0 and 1
    // give a party of two, in the order 1, 3.
    std::vector<OwnedBattleCharaData> party = state.ownedBattleCharaList;
    std::erase_if(party, [](const OwnedBattleCharaData& chara) { return chara.numberInDeck <= 0; });
    std::ranges::stable_sort(party, {}, &OwnedBattleCharaData::numberInDeck);
    party.resize(std::min<size_t>(party.size(), Define::CHARA_DECK_COUNT));
    return party;
}

std::vector<TransitionChara> GameManager::GetCharaIdsForTransition() const
{
    const MasterDataManager& tables = MasterDataManager::Instance();
    std::vector<TransitionChara> charas;
    for (const auto& row : tables.BattleCharaMaster())
        charas.push_back({row.id, row.name, OwnsBattleChara(row.id), true});

    // A support character counts as owned when at least one listed card names it; the set takes
    // care of several cards naming the same one.
    std::set<int> supportCharaIds;
    for (const OwnedSpellData& card : state.ownedSpellList)
        supportCharaIds.insert(RowOrBlank(SpellData(card).Master()).supportCharaId);
    // Here too the name is a view of the table's text, so the result must not outlive the tables.
    for (const auto& row : tables.SupportCharaMaster())
        charas.push_back({row.id, row.name, supportCharaIds.contains(row.id), false});
    return charas;
}

} // namespace CommonLibrary
