/*
 * Picks a card and an enemy for one character's turn by giving each dealt card one number and
 * taking the highest. ChooseSensibly builds an Appraisal, which first looks for an announced enemy
 * move that no chosen card guards against, may then ask for a respell, and then weighs each card
 * against each living enemy. A card's worth adds its attack, the help it gives allies and the
 * ailments it may cause, less a price for its MP. Effect and damage rates become plain shares
 * through Share, so that these parts can be summed.
 */
#include "playtest/campaign/Tactics.h"

#include "content/master/MasterDataManager.h"
#include "core/define/Define.h"

namespace Playtest {
namespace {

using namespace Sorvanta;
using enum BattleEffectType;

// A card's worth is counted in plain blows: 1 is damage equal to the caster's power.
constexpr float worthOfKnockOut = 0.6f;
// Counted per fallen ally that the effect reaches, whatever the effect's value.
constexpr float worthOfRevival = 6;
// An upper limit, approached only by a full heal of an ally with almost no HP, because the formula
// multiplies by the missing HP twice.
constexpr float worthOfFullHeal = 9;
// Used in both directions: it prices the MP a card costs and values the MP it gives back.
constexpr float worthOfFullMp = 12;
// Counted once per living ally, since a party guard targets all of them: a cut of half with three
// standing is worth 3 * 5 * 0.5 = 7.5.
constexpr float worthOfFullGuard = 5;
constexpr float worthOfAilment = 1;
constexpr float worthOfAwakingPoint = 0.2f;
constexpr float worthOfAwakingCard = 100;
// Low enough to lose to ordinary cards, yet finite, so such a card is still chosen when the hand
// holds nothing better.
constexpr float worthOfFalling = -1000;

// The cast comes before the division, so a rate below one unit keeps its fraction.
float Share(int rate)
{
    return static_cast<float>(rate) / Define::RATE_UNIT;
}

// Relies on the enum order: the target types for single attributes must follow AttributeNone in
// the same order as BattleAttribute.
bool SelectsAttribute(BattleTargetType targetType, BattleAttribute attribute)
{
    return ToInt(targetType) == ToInt(BattleTargetType::AttributeNone) + ToInt(attribute);
}

/// Weighs one character's cards in one turn.
class Appraisal {
public:
    Appraisal(const BattleModel& model, const BattleLogicCharaData& chara) : model(model), chara(chara)
    {
        // If several planned moves carry an omen, the last one in the list is kept.
        for (const auto& plan : model.EnemyPredictionSkillList()) {
            const auto* spell = MasterDataManager::Instance().GetSpellCardById(plan.selectedSkillId);
            if (spell->enemyOmen == 1)
                omen = spell->attribute;
        }
        // A guard already chosen this turn clears the omen, so a second character does not spend a
        // card on it. After the reset Guards returns false, so the rest of the loop changes
        // nothing.
        for (const auto& [charaId, spellId] : model.CharaSelectedSpellDict()) {
            if (Guards(*BattleLogicSpellData::FromId(spellId)))
                omen.reset();
        }
    }

    // True only when a respell could help: no guard is in the hand, but the character's whole
    // spell list has one.
    bool WantsGuard() const
    {
        const auto guards = [this](const BattleLogicSpellData& card) { return Guards(card); };
        return omen && model.IsLastWave() && std::ranges::none_of(chara.DealedSpellCardList(), guards) &&
               std::ranges::any_of(chara.SpellList(), guards);
    }

    float Worth(const BattleLogicSpellData& card, const BattleLogicEnemyData& target) const
    {
        // A cost equal to the remaining MP is refused as well, because it would leave the caster
        // at zero.
        if (card.MpCost() >= chara.mp)
            return worthOfFalling;
        if (card.AwakingPointMinusValue() > chara.awakingPoint)
            return 0;
        // The price of MP grows as MP runs out. At full MP it is nothing; at half MP a card
        // costing a tenth of the maximum loses 12 * 0.5 * 0.1 = 0.6.
        float worth = card.IsAwakingExSpell() ? worthOfAwakingCard : 0;
        worth -=
            worthOfFullMp * (1 - chara.MpRate()) * static_cast<float>(card.MpCost()) / static_cast<float>(chara.maxMp);
        worth += AttackWorth(card, target);
        for (const OptionalEffect& effect : card.OptionalEffectList())
            worth += effect.IsActorSide() ? AidWorth(effect) : HexWorth(effect);
        return worth;
    }

private:
    bool Guards(const BattleLogicSpellData& card) const
    {
        // The lambda reads the omen without a check, which holds because the return line tests the
        // omen before it runs the search.
        const auto guards = [this](const OptionalEffect& effect) { return IsPartyGuard(effect, *omen); };
        return omen && std::ranges::any_of(card.OptionalEffectList(), guards);
    }

    float AttackWorth(const BattleLogicSpellData& card, const BattleLogicEnemyData& target) const
    {
        float worth = 0;
        int hits = 0;
        // A card for one enemy hits only the target. Any other hits the first living enemies in
        // list order up to its quantity, and the dead use up none of it.
        for (const BattleLogicEnemyData& enemy : model.EnemyDataList()) {
            const bool isHit = card.EffectQuantity() == 1 ? &enemy == &target : hits < card.EffectQuantity();
            if (!enemy.IsAlive() || !isHit)
                continue;
            ++hits;
            const float strength = StrengthAgainst(card, enemy.Attribute(), model.AliveEnemyCount());
            const float toFell = static_cast<float>(enemy.hp) / static_cast<float>(chara.UpdatedPower());
            // Damage beyond the enemy's remaining HP counts for nothing. With strength 2 against
            // an enemy that needs 0.5, the worth is 0.5 + 0.6 = 1.1, not 2.
            worth += strength >= toFell ? toFell + worthOfKnockOut : strength;
        }
        return worth;
    }

    bool Reaches(const OptionalEffect& effect, const BattleLogicCharaData& ally) const
    {
        switch (effect.targetType) {
        case BattleTargetType::Myself: return &ally == &chara;
        case BattleTargetType::All: return ally.IsAlive();
        case BattleTargetType::HpMpZero: return !ally.IsAlive();
        case BattleTargetType::RestHpLowest:
            // Allies tied for the lowest share of HP all count as reached.
            return ally.IsAlive() && std::ranges::none_of(model.CharaDataList(), [&](const auto& other) {
                       return other.IsAlive() && other.HpRate() < ally.HpRate();
                   });
        default: return ally.IsAlive() && SelectsAttribute(effect.targetType, ally.Attribute());
        }
    }

    float AidWorth(const OptionalEffect& effect) const
    {
        float worth = 0;
        for (const BattleLogicCharaData& ally : model.CharaDataList()) {
            if (Reaches(effect, ally))
                worth += AidWorth(effect, ally);
        }
        return worth;
    }

    float AidWorth(const OptionalEffect& effect, const BattleLogicCharaData& ally) const
    {
        const float share = Share(effect.effectValue);
        const auto turns = static_cast<float>(effect.effectTurn);
        const float hurt = 1 - ally.HpRate();
        const float drained = 1 - ally.MpRate();
        // This comes before the switch because the switch gives guards nothing: without a matching
        // omen they are worth 0.
        if (omen && IsPartyGuard(effect, *omen))
            return worthOfFullGuard * (effect.effectType == AvoidAttackAll ? 1 : share);
        switch (effect.effectType) {
        case Revive: return worthOfRevival;
        // The missing share counts twice, as urgency and as the cap on what can be healed. A 50%
        // heal is worth 9 * 0.6 * 0.5 = 2.7 to an ally at 40% HP, but 9 * 0.1 * 0.1 = 0.09 to one
        // at 90%.
        case HpHeal: return worthOfFullHeal * hurt * std::min(share, hurt);
        case HpAutoHeal: return worthOfFullHeal * hurt * std::min(share * turns, hurt);
        case MpHeal: return worthOfFullMp * drained * drained * std::min(share, drained);
        case RecoverAllSick: return ally.IsSick() ? worthOfAilment : 0;
        case AwakingPoint: return worthOfAwakingPoint * static_cast<float>(effect.effectValue);
        // One turn is taken off, so a boost that lasts a single turn is worth nothing.
        case Power: return effect.IsLogicAddition() ? share * (turns - 1) : 0;
        default: return 0;
        }
    }

    // Counted once per effect, however many enemies it may reach.
    static float HexWorth(const OptionalEffect& effect)
    {
        const bool isAilment =
            effect.effectType == Paralysis || effect.effectType == Poison || effect.effectType == Depression;
        return isAilment ? worthOfAilment * Share(effect.triggerRate) : 0;
    }

    // Both are references, so an Appraisal must not outlive the model or the character, and it
    // sees the new hand after a respell.
    const BattleModel& model;
    const BattleLogicCharaData& chara;
    /// The attribute of an announced move that nobody has guarded against yet.
    std::optional<BattleAttribute> omen;
};

} // namespace

bool IsPartyGuard(const OptionalEffect& effect, BattleAttribute attribute)
{
    // Relies on the cut types following DamageCutNoneAttribute in the order of BattleAttribute.
    const auto cutOfAttribute = static_cast<BattleEffectType>(ToInt(DamageCutNoneAttribute) + ToInt(attribute));
    const BattleEffectType type = effect.effectType;
    return effect.IsActorSide() && effect.targetType == BattleTargetType::All &&
           (type == DamageCutAllAttribute || type == cutOfAttribute || type == AvoidAttackAll);
}

float StrengthAgainst(const BattleLogicSpellData& card, BattleAttribute attribute, int enemyCount)
{
    const BattleTargetType aim = card.TargetType();
    if (aim != BattleTargetType::All && aim != BattleTargetType::RestHpLowest && !SelectsAttribute(aim, attribute))
        return 0;
    // A card without a repeat effect sums to 0 and still strikes once.
    auto hits = static_cast<float>(std::max(1, card.Sum(RepeatAttack)));
    // Random blows are spread evenly over the enemies: six blows among three count as two each.
    // The count must therefore not be zero.
    if (card.HasRandomRepeatAttackEffect())
        hits = static_cast<float>(card.Sum(RandomRepeatAttack)) / static_cast<float>(enemyCount);
    const int rate =
        MasterDataManager::Instance().GetAttributeDamageRateFromAttribute(card.Attribute(), attribute).rate;
    return hits * Share(card.EffectValue()) * Share(rate);
}

BattleChoice ChooseSensibly(BattleModel& model, const BattleLogicCharaData& chara)
{
    const Appraisal appraisal(model, chara);
    // The respell has to precede the loop, which then weighs the hand as it stands afterwards.
    if (chara.CanRespell() && appraisal.WantsGuard())
        model.DoCharaRespell(chara.index);

    BattleChoice best;
    float bestWorth = -std::numeric_limits<float>::infinity();
    for (const BattleLogicSpellData& card : chara.DealedSpellCardList()) {
        for (const BattleLogicEnemyData& enemy : model.EnemyDataList()) {
            // A dead enemy gets the current best, which can never beat itself, so it is skipped.
            // Ties keep the earlier card and enemy, and without a candidate the default choice is
            // returned.
            const float worth = enemy.IsAlive() ? appraisal.Worth(card, enemy) : bestWorth;
            if (worth > bestWorth) {
                best = {card.SpellCardId(), enemy.index};
                bestWorth = worth;
            }
        }
    }
    return best;
}

} // namespace Playtest
