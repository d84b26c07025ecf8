/*
 * Computes a character's stats, growth and item costs from its saved numbers and its master row.
 * Each stat is built in layers: the value from level and revivals, then the sorcery bonus, then
 * the passive effects of the cards. One table of member pointers serves all four stats, so the
 * formulas are written once. Only the summed passive effects are stored, and the bonus itself is
 * worked out on request, so `UpdatePassiveData` is needed when the cards change but not after a
 * level-up.
 */
#include "core/state/OwnedBattleCharaData.h"

#include "content/master/MasterDataManager.h"
#include "content/records/SpellData.h"
#include "core/define/Saturating.h"
#include "platform/storage/JsonFields.h"

namespace Sorvanta {
namespace {

using CharaRow = Excel::BattleCharaMaster::Param;

/// Where one stat lives in the character's row, in its saved record and among the items.
struct StatSource {
    int CharaRow::*init;
    int CharaRow::*adjust;
    int OwnedBattleCharaData::*plus;
    int sorceryItemId;
};

// The position is the key: the rows must stand in the order of the `CharaStat` values, or one stat
// would read another's numbers.
constexpr std::array<StatSource, charaStats.size()> statSources{{
    {&CharaRow::initHp, &CharaRow::adjustHp, &OwnedBattleCharaData::plusHp, Define::SORCERY_HP_ITEM_ID},
    {&CharaRow::initMp, &CharaRow::adjustMp, &OwnedBattleCharaData::plusMp, Define::SORCERY_MP_ITEM_ID},
    {&CharaRow::initPower, &CharaRow::adjustPower, &OwnedBattleCharaData::plusPower, Define::SORCERY_POWER_ITEM_ID},
    {&CharaRow::initSpeed, &CharaRow::adjustSpeed, &OwnedBattleCharaData::plusSpeed, Define::SORCERY_SPEED_ITEM_ID},
}};

size_t IndexOf(CharaStat stat)
{
    return static_cast<size_t>(stat);
}

const StatSource& SourceOf(CharaStat stat)
{
    return statSources[IndexOf(stat)];
}

// The revive count is the index into the list. With three ids, the counts 0 to 2 yield an item and
// 3 yields none.
std::optional<ItemData> ItemForReviveCount(ItemType type, std::span<const int> itemIds, int reviveCount)
{
    if (reviveCount < 0 || reviveCount >= std::ssize(itemIds))
        return std::nullopt;
    return ItemData(type, itemIds[static_cast<size_t>(reviveCount)]);
}

} // namespace

// At the maximum level this changes nothing. It takes no items; the costs are only reported by the
// methods below.
void OwnedBattleCharaData::LevelUp()
{
    lv = std::clamp(lv + 1, 1, Define::MAX_LV);
}

// Does not test `CanRevive`: called at the maximum count, it still returns the level to 1.
void OwnedBattleCharaData::Revive()
{
    reviveCount = std::clamp(reviveCount + 1, 0, Define::MAX_REVIVE_COUNT);
    lv = 1;
}

void OwnedBattleCharaData::UpdatePassiveData(std::span<const int> spellIds)
{
    // Starts from zero, so a repeated call replaces the old sums instead of adding to them.
    passiveEffects = {};
    for (const int spellId : spellIds) {
        SpellData spell(spellId);
        if (!spell.IsPassiveSpell())
            continue;
        spell.SetOptionalEffectList();
        for (const CharaStat stat : charaStats) {
            PassiveEffect& effect = passiveEffects[IndexOf(stat)];
            // Rates are summed and applied once, not compounded: cards with the rates 5 and 10 act
            // as one with 15.
            effect.rate = SaturatingAdd(effect.rate, spell.PassiveUpRate(stat));
            effect.fixedValue = SaturatingAdd(effect.fixedValue, spell.PassiveUpFixedValue(stat));
        }
    }
}

// Looks the row up on first use and keeps the pointer, so `id` must not change afterwards and the
// row must stay in place. A failed lookup is not remembered and is tried again next time.
const Excel::BattleCharaMaster::Param* OwnedBattleCharaData::Master() const
{
    if (!master)
        master = MasterDataManager::Instance().GetBattleCharaById(id);
    return master;
}

int OwnedBattleCharaData::RespellCount() const
{
    return Master() ? Master()->respellCount : 0;
}

ItemData OwnedBattleCharaData::CommonLvupItem() const
{
    return {ItemType::Lvup, Define::COMMON_LVUP_ITEM_ID};
}

std::optional<ItemData> OwnedBattleCharaData::EachLvupItem() const
{
    return Master() ? ItemForReviveCount(ItemType::Lvup, Master()->LvupItemIds(), reviveCount) : std::nullopt;
}

ItemData OwnedBattleCharaData::CommonReviveItem() const
{
    return {ItemType::Revive, Define::COMMON_REVIVE_ITEM_ID};
}

std::optional<ItemData> OwnedBattleCharaData::EachReviveItem() const
{
    return Master() ? ItemForReviveCount(ItemType::Revive, Master()->ReviveItemIds(), reviveCount) : std::nullopt;
}

// The price of a level is asked for the present level, so going from 5 to 6 uses 5.
int OwnedBattleCharaData::RequiredCommonLvupItemQuantity() const
{
    return IsMaxLv() ? 0 : Define::CalculateLvupCommonItemConsumeQuantity(lv);
}

int OwnedBattleCharaData::RequiredEachLvupItemQuantity() const
{
    return IsMaxLv() ? 0 : Define::CalculateLvupEachItemConsumeQuantity(lv, reviveCount);
}

// The price of a revival is asked for the coming one: with none done yet, the argument is 1.
int OwnedBattleCharaData::RequiredCommonReviveItemQuantity() const
{
    return IsMaxReviveCount() ? 0 : Define::CalculateReviveCommonItemConsumeQuantity(reviveCount + 1);
}

int OwnedBattleCharaData::RequiredEachReviveItemQuantity() const
{
    return IsMaxReviveCount() ? 0 : Define::CalculateReviveEachItemConsumeQuantity(reviveCount + 1);
}

// Takes level and revivals as arguments so that `StatAfterRevive` can ask about a state the
// character is not in yet. Without a row the result is 0, and only the sorcery bonus is left in
// `Stat`.
int OwnedBattleCharaData::CalculateStat(CharaStat stat, int level, int revivals) const
{
    const CharaRow* row = Master();
    const StatSource& source = SourceOf(stat);
    return row ? Define::CalculateParameter(row->*source.init, row->*source.adjust, level, revivals) : 0;
}

int OwnedBattleCharaData::StatWithoutPlus(CharaStat stat) const
{
    return CalculateStat(stat, lv, reviveCount);
}

int OwnedBattleCharaData::Plus(CharaStat stat) const
{
    return this->*SourceOf(stat).plus;
}

void OwnedBattleCharaData::SetPlus(CharaStat stat, int plus)
{
    this->*SourceOf(stat).plus = std::clamp(plus, 0, Define::MAX_SORCERY);
}

int OwnedBattleCharaData::Stat(CharaStat stat) const
{
    return SaturatingAdd(StatWithoutPlus(stat), Plus(stat));
}

// The rate works on the stat including the sorcery bonus, and the fixed value is added afterwards
// without being multiplied.
int OwnedBattleCharaData::Passive(CharaStat stat) const
{
    const PassiveEffect& effect = passiveEffects[IndexOf(stat)];
    return SaturatingAdd(Define::GetMultipliedValue(Stat(stat), effect.rate), effect.fixedValue);
}

int OwnedBattleCharaData::StatWithPassive(CharaStat stat) const
{
    return SaturatingAdd(Stat(stat), Passive(stat));
}

// Previews what `Revive` does: level 1, one more revival and the same sorcery bonus. The result
// can be below the present stat, since the levels are lost.
int OwnedBattleCharaData::StatAfterRevive(CharaStat stat) const
{
    return IsMaxReviveCount() ? Stat(stat) : SaturatingAdd(CalculateStat(stat, 1, reviveCount + 1), Plus(stat));
}

ItemData OwnedBattleCharaData::SorceryItem(CharaStat stat) const
{
    return {ItemType::Sorcery, SourceOf(stat).sorceryItemId};
}

int OwnedBattleCharaData::RequiredSorceryItemQuantity(CharaStat stat) const
{
    return IsMaxSorcery(stat) ? 0 : Define::CalculateSorceryItemConsumeQuantity(Plus(stat));
}

// The names are the keys in saved games, so renaming one cuts it off from existing saves. The
// passive sums are not saved and have to be rebuilt after loading. The bounds are those that
// `LevelUp`, `Revive` and `SetPlus` keep.
void OwnedBattleCharaData::Describe(JsonFields<OwnedBattleCharaData>& fields)
{
    fields.Add("id", &OwnedBattleCharaData::id);
    fields.AddWithin("lv", &OwnedBattleCharaData::lv, 1, Define::MAX_LV);
    fields.AddWithin("plusHp", &OwnedBattleCharaData::plusHp, 0, Define::MAX_SORCERY);
    fields.AddWithin("plusMp", &OwnedBattleCharaData::plusMp, 0, Define::MAX_SORCERY);
    fields.AddWithin("plusPower", &OwnedBattleCharaData::plusPower, 0, Define::MAX_SORCERY);
    fields.AddWithin("plusSpeed", &OwnedBattleCharaData::plusSpeed, 0, Define::MAX_SORCERY);
    fields.AddWithin("reviveCount", &OwnedBattleCharaData::reviveCount, 0, Define::MAX_REVIVE_COUNT);
    fields.AddWithin("numberInDeck", &OwnedBattleCharaData::numberInDeck, 0, Define::CHARA_DECK_COUNT);
}

} // namespace Sorvanta
