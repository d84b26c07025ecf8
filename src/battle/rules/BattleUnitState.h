#pragma once

#include "battle/rules/BattleStatusEntries.h"
#include "content/master/OptionalEffect.h"
#include "core/base/Namespaces.h"
#include "platform/base/SmallVector.h"

#include <string>
#include <string_view>

namespace Sorvanta {

/// The units on one side of a battle, at most.
constexpr int battleSlotCount = 3;

/// Everything about a unit that the screen shows. The live units derive from it; a copy of it is a snapshot.
struct BattleUnitState {
    int id = 0;
    /// The slot on the unit's side.
    int index = 0;
    /// Points into the unit's master row.
    std::string_view name;
    int maxHp = 0;
    int hp = 0;
    int maxMp = 0;
    int mp = 0;
    int basePower = 0;
    int baseSpeed = 0;
    /// Always 0 for an enemy.
    int awakingPoint = 0;
    bool isPlayer = false;
    SmallVector<SickData, 2> sickList;
    SmallVector<BuffDebuffData, 4> buffDebuffList;

    /// A unit without MP is out of the fight just like one without HP.
    bool IsAlive() const { return hp > 0 && mp > 0; }
    bool IsHpZero() const { return hp <= 0; }
    bool IsMpZero() const { return mp <= 0; }
    bool IsHpMax() const { return hp == maxHp; }
    bool IsMpMax() const { return mp == maxMp; }
    float HpRate() const;
    float MpRate() const;
    int HpPercent() const;
    int MpPercent() const;

    void GetHpDamage(int damage);
    /// The heals give back the amount asked for, even where the maximum cuts the gain.
    int GetHpHeal(int heal);
    int GetHpHealRate(int rate);
    int GetMpHeal(int heal);
    int GetMpHealRate(int rate);
    /// Whether any MP is left afterwards.
    bool ReduceMp(int damage);
    /// Restores that share per mille of HP and MP, leaving at least 1 of each, and lifts every entry.
    void ReviveRate(int rate);
    void GetDeath() { hp = 0; }
    void SetAsDead();

    int UpdatedPower() const { return GetUpdatedParameter(basePower, BattleEffectType::Power); }
    int UpdatedSpeed() const { return GetUpdatedParameter(baseSpeed, BattleEffectType::Speed); }
    /// The base value with the buffs and debuffs of that type; never below 1.
    int GetUpdatedParameter(int baseValue, BattleEffectType effectType) const;

    bool IsAwaking() const;
    float AwakingPointRate() const;
    void IncrementAwakingPoint() { AddAwakingPoint(1); }
    void AddAwakingPoint(int point);
    /// Changes nothing and gives false when the unit has too few points.
    bool SubtractAwakingPoint(int point);
    void ClearAwakingPoint() { awakingPoint = 0; }

    void AddSick(const OptionalEffect& effect) { sickList.push_back({effect.effectType, effect.effectTurn}); }
    void RemoveSick(BattleEffectType effectType);
    void RemoveAllSick() { sickList.clear(); }
    bool HasSick(BattleEffectType effectType) const;
    bool IsParalysis() const { return HasSick(BattleEffectType::Paralysis); }
    bool IsPoison() const { return HasSick(BattleEffectType::Poison); }
    bool IsDepression() const { return HasSick(BattleEffectType::Depression); }
    bool IsSick() const { return IsParalysis() || IsPoison() || IsDepression(); }

    void AddBuffDebuff(const OptionalEffect& effect);
    /// The sum over the entries of that type.
    int GetBuffDebuffEffectValue(BattleEffectType effectType) const;
    bool HasBuffDebuff(BattleEffectType effectType) const;
    /// Whether an entry raises power or speed.
    bool HasBuff() const;
    /// Whether an entry lowers power or speed.
    bool HasDebuff() const;
    bool HasAutoHpHealBuff() const { return HasBuffDebuff(BattleEffectType::HpAutoHeal); }
    bool HasAutoMpHealBuff() const { return HasBuffDebuff(BattleEffectType::MpAutoHeal); }
    int AutoHpHealValue() const { return GetBuffDebuffEffectValue(BattleEffectType::HpAutoHeal); }
    int AutoMpHealValue() const { return GetBuffDebuffEffectValue(BattleEffectType::MpAutoHeal); }
    bool HasSubstituteAttackBuff() const { return HasBuffDebuff(BattleEffectType::SubstituteAttackAll); }
    /// The share per mille taken off the damage of a spell of that attribute.
    int GetDamageCutRate(BattleAttribute attribute) const;

    bool IsAvoidanceBuffLeft() const { return HasCharge(BattleEffectType::AvoidAttackAll); }
    void DecrementAvoidanceBuff() { UseCharge(BattleEffectType::AvoidAttackAll); }
    bool IsEndureHpZeroBuffLeft() const { return HasCharge(BattleEffectType::EndureHpZero); }
    void DecrementEndureHpZeroBuff() { UseCharge(BattleEffectType::EndureHpZero); }
    bool IsEndureMpZeroBuffLeft() const { return HasCharge(BattleEffectType::EndureMpZero); }
    void DecrementEndureMpZeroBuff() { UseCharge(BattleEffectType::EndureMpZero); }

    /// Rolls for recovery from each ailment, then counts every entry down.
    void ProcessTurnEnd();
    void DecrementSickAndBuffDebuff();

    /// The text for the battle log.
    std::string ToString() const;

private:
    bool HasCharge(BattleEffectType effectType) const;
    void UseCharge(BattleEffectType effectType);
};

/// Snapshots of one side, in slot order.
using BattleSideState = InlineVector<BattleUnitState, battleSlotCount>;

} // namespace Sorvanta
