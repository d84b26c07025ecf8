/*
 * Does the arithmetic of a unit's gauges, ailments and buffs. Gains and losses are worked out in
 * 64 bits and clamped between 0 and the maximum. Buffs are signed entries that leave the base
 * values alone; power, speed, auto healing and damage cuts are summed from the entries whenever
 * they are asked for. ProcessTurnEnd drops entries as ailments heal and turns run out.
 */
#include "battle/rules/BattleUnitState.h"

#include "battle/rules/BattleMath.h"
#include "core/define/Define.h"

#include <cmath>

namespace Sorvanta {
namespace {

constexpr float percent = 100.0f;

// The 64-bit argument keeps a sum such as 2,000,000,000 + 2,000,000,000 from overflowing before it
// is cut. The lower bound is applied last, so a negative maximum gives 0.
int Within(std::int64_t value, int maximum)
{
    return static_cast<int>(std::max<std::int64_t>(std::min<std::int64_t>(value, maximum), 0));
}

float Share(int value, int maximum)
{
    return maximum > 0 ? static_cast<float>(value) / static_cast<float>(maximum) : 0.0f;
}

auto IsChargeOf(BattleEffectType effectType)
{
    return [=](const BuffDebuffData& entry) { return entry.effectType == effectType && entry.effectValue > 0; };
}

int BuffAmount(const BattleUnitState& unit, const OptionalEffect& effect)
{
    // The amounts come from base values and maxima, so a second power buff is worked out from
    // basePower again and does not compound with the first. Other types, such as charges, take the
    // value as given.
    switch (effect.effectType) {
    case BattleEffectType::Power: return Define::GetMultipliedValue(unit.basePower, effect.effectValue);
    case BattleEffectType::Speed: return Define::GetMultipliedValue(unit.baseSpeed, effect.effectValue);
    case BattleEffectType::HpAutoHeal: return Define::GetMultipliedValue(unit.maxHp, effect.effectValue);
    case BattleEffectType::MpAutoHeal: return Define::GetMultipliedValue(unit.maxMp, effect.effectValue);
    default: return effect.effectValue;
    }
}

template <class Entries>
void CountDown(Entries& entries)
{
    // Counting comes before removal, so an entry with 1 turn left goes now, and one with 2 stays
    // with 1.
    for (auto& entry : entries)
        entry.DecrementTurn();
    entries.RemoveIf([](const auto& entry) { return !entry.IsAvailable(); });
}

} // namespace

float BattleUnitState::HpRate() const
{
    return Share(hp, maxHp);
}

float BattleUnitState::MpRate() const
{
    return Share(mp, maxMp);
}

int BattleUnitState::HpPercent() const
{
    // Rounds down: 999 of 1000 gives 99, and 1 of 300 gives 0 for a unit that still has HP, so use
    // IsHpZero to test for none.
    return static_cast<int>(std::floor(HpRate() * percent));
}

int BattleUnitState::MpPercent() const
{
    return static_cast<int>(std::floor(MpRate() * percent));
}

void BattleUnitState::GetHpDamage(int damage)
{
    hp = Within(std::int64_t{hp} - damage, maxHp);
}

int BattleUnitState::GetHpHeal(int heal)
{
    hp = Within(std::int64_t{hp} + heal, maxHp);
    return heal;
}

int BattleUnitState::GetHpHealRate(int rate)
{
    return GetHpHeal(PerMilleOf(maxHp, rate));
}

int BattleUnitState::GetMpHeal(int heal)
{
    mp = Within(std::int64_t{mp} + heal, maxMp);
    return heal;
}

int BattleUnitState::GetMpHealRate(int rate)
{
    return GetMpHeal(PerMilleOf(maxMp, rate));
}

bool BattleUnitState::ReduceMp(int damage)
{
    mp = Within(std::int64_t{mp} - damage, maxMp);
    return mp > 0;
}

void BattleUnitState::ReviveRate(int rate)
{
    // The share is added to what the unit still has. It starts from 0 after SetAsDead, but
    // GetDeath clears HP alone and leaves the old MP to be added to.
    GetHpHealRate(rate);
    GetMpHealRate(rate);
    // Playback stands the unit up whatever the rate rounded to.
    if (IsHpZero())
        GetHpHeal(1);
    if (IsMpZero())
        GetMpHeal(1);
    sickList.clear();
    buffDebuffList.clear();
}

void BattleUnitState::SetAsDead()
{
    // Ailments and buffs stay listed on a fallen unit until ReviveRate clears them or they are
    // removed in the usual ways.
    hp = 0;
    mp = 0;
    awakingPoint = 0;
}

int BattleUnitState::GetUpdatedParameter(int baseValue, BattleEffectType effectType) const
{
    // With a base of 100 and entries of +50 and -200 the sum is -50, which is raised to 1.
    return std::max(SaturatingAdd(baseValue, GetBuffDebuffEffectValue(effectType)), 1);
}

bool BattleUnitState::IsAwaking() const
{
    return awakingPoint >= Define::AWAKING_MAX_POINT;
}

float BattleUnitState::AwakingPointRate() const
{
    return Share(awakingPoint, Define::AWAKING_MAX_POINT);
}

void BattleUnitState::AddAwakingPoint(int point)
{
    awakingPoint = Within(std::int64_t{awakingPoint} + point, Define::AWAKING_MAX_POINT);
}

bool BattleUnitState::SubtractAwakingPoint(int point)
{
    if (awakingPoint < point)
        return false;
    awakingPoint = Within(std::int64_t{awakingPoint} - point, Define::AWAKING_MAX_POINT);
    return true;
}

void BattleUnitState::RemoveSick(BattleEffectType effectType)
{
    // Entries of one ailment can pile up, so all of that type go, not just the first.
    sickList.RemoveIf([=](const SickData& entry) { return entry.effectType == effectType; });
}

bool BattleUnitState::HasSick(BattleEffectType effectType) const
{
    return std::ranges::find(sickList, effectType, &SickData::effectType) != sickList.end();
}

void BattleUnitState::AddBuffDebuff(const OptionalEffect& effect)
{
    // Held in 64 bits so that the negation cannot overflow; Saturate brings it back to int. The
    // sign is settled here, which lets GetBuffDebuffEffectValue simply add the entries up.
    const std::int64_t amount = BuffAmount(*this, effect);
    buffDebuffList.push_back(
        {effect.effectType, Saturate(effect.IsLogicSubtraction() ? -amount : amount), effect.effectTurn});
}

int BattleUnitState::GetBuffDebuffEffectValue(BattleEffectType effectType) const
{
    return SumOf(buffDebuffList,
                 [=](const BuffDebuffData& entry) { return entry.effectType == effectType ? entry.effectValue : 0; });
}

bool BattleUnitState::HasBuffDebuff(BattleEffectType effectType) const
{
    // Looks at the type alone, so an entry whose charges are used up still counts. HasCharge is
    // the test that also wants a value above 0.
    return std::ranges::find(buffDebuffList, effectType, &BuffDebuffData::effectType) != buffDebuffList.end();
}

bool BattleUnitState::HasBuff() const
{
    return std::ranges::any_of(buffDebuffList,
                               [](const auto& entry) { return entry.IsParameterBuffDebuff() && entry.IsBuff(); });
}

bool BattleUnitState::HasDebuff() const
{
    // Judges entry by entry, not by the sum: a unit with +50 and -30 power has both a buff and a
    // debuff.
    return std::ranges::any_of(
        buffDebuffList, [](const auto& entry) { return entry.IsParameterBuffDebuff() && entry.effectValue < 0; });
}

int BattleUnitState::GetDamageCutRate(BattleAttribute attribute) const
{
    int cut = GetBuffDebuffEffectValue(BattleEffectType::DamageCutAllAttribute);
    // An attribute outside this range gets the general cut only. Inside it the two add up: 200 for
    // all attributes and 300 for the matching one make 500, before the cap below. A negative total
    // becomes 0, so it never adds damage.
    if (attribute >= BattleAttribute::None && attribute <= BattleAttribute::Earth) {
        // The cuts by attribute are numbered in the order of the attributes.
        const int matching = static_cast<int>(BattleEffectType::DamageCutNoneAttribute) + static_cast<int>(attribute);
        cut = SaturatingAdd(cut, GetBuffDebuffEffectValue(static_cast<BattleEffectType>(matching)));
    }
    return Within(cut, Define::DAMAGECUT_MAX_RATE);
}

bool BattleUnitState::HasCharge(BattleEffectType effectType) const
{
    return std::ranges::any_of(buffDebuffList, IsChargeOf(effectType));
}

void BattleUnitState::UseCharge(BattleEffectType effectType)
{
    // Takes one charge from the first entry that has any, so two entries of 1 charge last for two
    // uses. An emptied entry stays listed until its turns run out; with no charge left nothing
    // happens.
    if (auto* entry = std::ranges::find_if(buffDebuffList, IsChargeOf(effectType)); entry != buffDebuffList.end())
        entry->DecrementEffectValue();
}

void BattleUnitState::ProcessTurnEnd()
{
    const auto rollRecovery = [this](BattleEffectType ailment, int rate) {
        // One roll per ailment lifts all its entries, and a unit without the ailment draws no
        // random number.
        if (HasSick(ailment) && Define::JudgeRandom(rate))
            RemoveSick(ailment);
    };
    rollRecovery(BattleEffectType::Paralysis, Define::SICK_PARALYSIS_RECOVER_RATE);
    rollRecovery(BattleEffectType::Poison, Define::SICK_POISON_RECOVER_RATE);
    rollRecovery(BattleEffectType::Depression, Define::SICK_DEPRESSION_RECOVER_RATE);
    // Comes after the rolls, so an ailment in its last turn is still rolled for before it runs
    // out.
    DecrementSickAndBuffDebuff();
}

void BattleUnitState::DecrementSickAndBuffDebuff()
{
    CountDown(sickList);
    CountDown(buffDebuffList);
}

std::string BattleUnitState::ToString() const
{
    std::string text = fmt::format("{}({}) HP:{}/{} MP:{}/{} Pow:{}({}) Spd:{}({}) \n", index, name, hp, maxHp, mp,
                                   maxMp, basePower, UpdatedPower(), baseSpeed, UpdatedSpeed());
    for (const SickData& entry : sickList)
        text += fmt::format("   　　　-{}\n", NameOf(entry.effectType));
    for (const BuffDebuffData& entry : buffDebuffList)
        text +=
            fmt::format("   　　　-{} Value:{} Rest:{}\n", NameOf(entry.effectType), entry.effectValue, entry.restTurn);
    if (isPlayer)
        text += fmt::format("　　　　　覚醒:{}/{}\n", awakingPoint, Define::AWAKING_MAX_POINT);
    return text;
}

} // namespace Sorvanta
