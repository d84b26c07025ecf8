/*
 * Checks the rows of the spell card table for unusable values and for descriptions that disagree
 * with them. CheckCards takes each row through its ranges, its references, its attack if it aims
 * at anything, and its optional effects. FiguresOf turns an effect type into a set of figures,
 * CheckEffect picks the cell for each of them, and ExpectDescribed looks for that number in the
 * description. A last pass compares the cards with one another. The master tables must be loaded
 * before.
 */
#include "content-check/rules/Rules.h"
#include "core/define/Define.h"

namespace Sorvanta::ContentCheck {
namespace {

using Card = Excel::SpellcardMaster::Param;
using enum BattleEffectType;

constexpr int highestRarity = Define::SPELL_CONVERT_ITEM_QUANTITY_ARRAY.size() - 1;
constexpr int anyCharacter = 99;
// Percentages and rates are stored in thousandths, so 250 is looked for as 25. The division drops
// the remainder: 255 also gives 25, and 9 gives 0, which ExpectDescribed refuses.
constexpr int perMillePerPercent = 10;

/// Which of an effect's cells its rule reads, and so which figures the description must give.
enum Figure : unsigned { percent = 1, count = 2, turns = 4, chance = 8, threshold = 16, percentOrCount = 32 };

/// Empty for an effect that has no rule.
std::optional<unsigned> FiguresOf(BattleEffectType type)
{
    // A result of 0 differs from an empty one: the effect is known but has no figure to describe,
    // so CheckEffect accepts it without reading a figure cell.
    switch (type) {
    case PreemptiveAttack:
    case RecoverAllSick:
    case IgnoreDamageCut: return 0;
    case Revive:
    case HpHeal:
    case MpHeal:
    case HealMPWhenMpDead:
    case Absorb:
    case HealHpWhenBeatEnemy:
    case HealMpWhenBeatEnemy:
    case PowerUpWhenAwaking:
    case PassiveRegistToSick:
    case MpDamage: return percent;
    case Power:
    case Speed:
    case HpAutoHeal:
    case MpAutoHeal:
    case PowerUpUsedInSpecificTurn: return percent | turns;
    case AwakingPoint:
    case AwakingPointMinus:
    case RepeatAttack:
    case RandomRepeatAttack: return count;
    case AvoidAttackAll:
    case EndureHpZero:
    case EndureMpZero: return count | turns;
    case Paralysis:
    case Poison:
    case Depression: return chance | turns;
    case SubstituteAttackAll: return turns;
    case Death: return chance;
    case PowerUpWhenTargetHpLT: return percent | threshold;
    default: break;
    }
    // Both range tests rely on the order of the enumerators, so a type declared between the two
    // ends takes on the rule of that range.
    if (type >= DamageCutAllAttribute && type <= DamageCutEarth)
        return percent | turns;
    if (type >= PassiveHpUp && type <= PassiveSpeedUp)
        return percentOrCount;
    return std::nullopt;
}

/// The whole numbers that a text spells.
std::set<int> NumbersIn(std::string_view text)
{
    std::set<int> numbers;
    for (const char* at = text.data(); at != text.data() + text.size();) {
        int number = 0;
        const auto [end, error] = std::from_chars(at, text.data() + text.size(), number);
        if (error == std::errc{})
            numbers.insert(std::abs(number));
        // Where no number starts, from_chars returns its starting point, and the step of one
        // character keeps the loop moving. After a number, end already lies past the digits. In
        // "10-20" the second number is read as -20, and abs makes it 20.
        at = std::max(end, at + 1);
    }
    return numbers;
}

void ExpectDescribed(const Card& card, const RowCheck& check, std::string_view column, int figure)
{
    // The text must hold the figure as a number of its own: 15 is no mention of 5.
    check.ExpectAtLeast(column, figure, 1);
    check.Expect(NumbersIn(card.description).contains(figure), "description",
                 fmt::format("it does not give the {} of {}", figure, column));
}

void CheckAttack(const Card& card, const RowCheck& check)
{
    const BattleTargetType aim = card.targetType;
    check.Expect(aim == BattleTargetType::All || aim == BattleTargetType::RestHpLowest ||
                     (aim >= BattleTargetType::AttributeNone && aim <= BattleTargetType::AttributeEarth),
                 "targetType", "an attack aims at type 2, 8 to 13 or 19");
    check.ExpectAtLeast("effectQuantity", card.effectQuantity, 1);
    ExpectDescribed(card, check, "effectValue", card.effectValue / perMillePerPercent);
}

void CheckEffect(const Card& card, const OptionalEffect& effect, const RowCheck& check)
{
    const size_t slot = effect.particleSourceType == BattleParticleSourceType::Option1 ? 1 : 2;
    std::optional<unsigned> figures = FiguresOf(effect.effectType);
    // Without a rule there are no figures to dereference below, so the check of this effect ends
    // here.
    if (!check.Expect(figures.has_value(), Numbered("optionalEffectType", slot), "this effect has no rule"))
        return;
    // percentOrCount is a placeholder that the effect's logic resolves: an effectValue of 100 must
    // be described as 10 under AdditionRate and as 100 otherwise.
    if (*figures == percentOrCount) {
        check.Expect(effect.IsLogicAddition(), Numbered("optionalEffectLogic", slot), "a passive bonus needs 1 or 3");
        figures = effect.effectLogic == BattleEffectLogic::AdditionRate ? percent : count;
    }
    // SameAsAttackTarget borrows the card's own target, so it needs a card that has one.
    check.Expect(effect.targetType != BattleTargetType::None &&
                     (effect.targetType != BattleTargetType::SameAsAttackTarget || ToInt(card.targetType) > 0),
                 Numbered("optionalTargetType", slot), "it selects nobody");

    // Two kinds of figure can share a cell, but FiguresOf never asks for both at once. An
    // optionalEffectTurn of 500 is thus either 500 turns or a threshold of 50 percent.
    const std::tuple<Figure, std::string_view, int> cells[] = {
        {percent, "optionalEffectValue", effect.effectValue / perMillePerPercent},
        {count, "optionalEffectValue", effect.effectValue},
        {turns, "optionalEffectTurn", effect.effectTurn},
        {threshold, "optionalEffectTurn", effect.effectTurn / perMillePerPercent},
        {chance, "optionalTriggerRate", effect.triggerRate / perMillePerPercent}};
    for (const auto& [figure, column, value] : cells) {
        if (*figures & figure)
            ExpectDescribed(card, check, Numbered(column, slot), value);
    }
}

void CheckReferences(const Card& card, const RowCheck& check)
{
    const MasterDataManager& masters = Masters();
    if (card.scopeCategory != anyCharacter)
        check.ExpectRow("scopeCategory", card.scopeCategory, masters.GetBattleCharaById(card.scopeCategory));
    check.ExpectRowOrNone("supportCharaId", card.supportCharaId, masters.GetSupportCharaById(card.supportCharaId));
    for (const auto& [column, id] : {std::pair("attackEffectId", card.attackEffectId),
                                     std::pair("effectId1", card.effectId1), std::pair("effectId2", card.effectId2)}) {
        check.ExpectRowOrNone(column, id, masters.GetBattleEffectById(id));
        // On an awakening card, effectId1 and effectId2 must be 0 or repeat attackEffectId.
        check.Expect(card.extype != BattleExType::AwakingSkill || id == 0 || id == card.attackEffectId, column,
                     "the battle loads only the attack effect of an awakening card");
    }
    if (card.extype != BattleExType::Passive || card.cameraWorkId != 0)
        check.ExpectRow("cameraWorkId", card.cameraWorkId, masters.GetCameraWorkById(card.cameraWorkId));
}

/// Everything about a card that the battle rules read.
std::vector<int> Workings(const Card& card)
{
    // Five cells for the card and seven for each effect, in a fixed order, so vectors of cards
    // with different numbers of effects never match. The same effects in another order also count
    // as different.
    std::vector<int> cells{card.cost, ToInt(card.attribute), ToInt(card.targetType), card.effectQuantity,
                           card.effectValue};
    for (const OptionalEffect& effect : card.OptionalEffects()) {
        cells.insert(cells.end(),
                     {ToInt(effect.effectType), ToInt(effect.targetType), ToInt(effect.effectSide),
                      ToInt(effect.effectLogic), effect.triggerRate, effect.effectValue, effect.effectTurn});
    }
    return cells;
}

} // namespace

void CheckCards(Report& report)
{
    CheckRows(report, Tables().spellcardMaster, [](const Card& card, const RowCheck& check) {
        check.ExpectWithin("rarity", card.rarity, 0, highestRarity);
        check.ExpectAtLeast("cost", card.cost, 0);
        CheckReferences(card, check);
        if (card.targetType != BattleTargetType::None)
            CheckAttack(card, check);
        else
            check.Expect(!card.OptionalEffects().empty(), "targetType", "the card has neither an attack nor an effect");
        for (const OptionalEffect& effect : card.OptionalEffects())
            CheckEffect(card, effect, check);
    });
    // The names themselves are not compared; the column only says where the later of two equal
    // cards is blamed.
    CheckUnique(report, Tables().spellcardMaster, "name", Workings, "it is an earlier card under a new name");
}

} // namespace Sorvanta::ContentCheck
