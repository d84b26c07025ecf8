#pragma once

#include "content/master/BattleTables.h"
#include "core/base/Namespaces.h"
#include "core/define/CharaStat.h"

#include <optional>

namespace Sorvanta {

/// A spell card as the battle sees it. It holds no battle state, so it is copied freely.
class BattleLogicSpellData {
public:
    using OptionalEffectData = OptionalEffect;

    /// A placeholder for fixed-size lists; it has no row to answer from.
    BattleLogicSpellData() = default;
    explicit BattleLogicSpellData(const Excel::SpellcardMaster::Param& master);
    /// The spell of a released card row; none for any other id.
    static std::optional<BattleLogicSpellData> FromId(int spellId);

    const Excel::SpellcardMaster::Param& Master() const { return *master; }
    int SpellCardId() const { return master->id; }
    const std::string& SpellCardName() const { return master->name; }
    const std::string& Description() const { return master->description; }
    BattleAttribute Attribute() const { return master->attribute; }
    BattleTargetType TargetType() const { return master->targetType; }
    int EffectQuantity() const { return master->effectQuantity; }
    /// The attack strength per mille of the caster's power.
    int EffectValue() const { return master->effectValue; }
    /// The strength shown to the player.
    int SpellPower() const { return master->effectValue / perMillePerPercent; }
    int MpCost() const { return master->cost; }
    int SupportCharaId() const { return master->supportCharaId; }
    int AttackEffectId() const { return master->attackEffectId; }
    int CameraWorkId() const { return master->cameraWorkId; }
    static BattleParticleSourceType AttackParticleSourceType() { return BattleParticleSourceType::Attack; }
    /// The effect assets that the card names, the attack's first.
    InlineVector<int, 3> EffectIds() const;
    bool IsAttackSpell() const { return master->targetType > BattleTargetType::None; }
    bool IsPassiveSpell() const { return master->extype == BattleExType::Passive; }
    bool IsAwakingExSpell() const { return master->extype == BattleExType::AwakingSkill; }

    const OptionalEffects& OptionalEffectList() const { return optionalEffectList; }
    /// The first optional effect of that type, or null.
    const OptionalEffect* GetOptionalEffectDataByEffectType(BattleEffectType effectType) const;
    bool Has(BattleEffectType effectType) const { return GetOptionalEffectDataByEffectType(effectType) != nullptr; }
    /// The sum of the values of the effects of that type.
    int Sum(BattleEffectType effectType) const;

    bool IsPreemptiveAttack() const { return Has(PreemptiveAttack); }
    bool HasHealMpWhenMpDeadEffect() const { return Has(HealMPWhenMpDead); }
    bool HasAbsorbEffect() const { return Has(Absorb); }
    bool HasFailureWhenAwakingPointIsShort() const { return Has(AwakingPointMinus); }
    int AwakingPointMinusValue() const { return Sum(AwakingPointMinus); }
    bool HasRepeatAttackEffect() const { return Has(RepeatAttack); }
    bool HasRandomRepeatAttackEffect() const { return Has(RandomRepeatAttack); }
    bool HasHealHpWhenBeatEnemyEffect() const { return Has(HealHpWhenBeatEnemy); }
    bool HasHealMpWhenBeatEnemyEffect() const { return Has(HealMpWhenBeatEnemy); }
    bool HasIgnoreDamageCutEffect() const { return Has(IgnoreDamageCut); }
    bool HasPowerUpUsedInSpecificTurnEffect() const { return Has(PowerUpUsedInSpecificTurn); }
    bool HasPowerUpWhenTargetHpLTEffect() const { return Has(PowerUpWhenTargetHpLT); }
    bool HasPowerUpWhenAwakingEffect() const { return Has(PowerUpWhenAwaking); }
    bool HasPassiveToleranceToSickEffect() const { return Has(PassiveRegistToSick); }
    /// The same for every ailment and for Death.
    int GetPassiveToleranceToSickRate(BattleEffectType) const { return Sum(PassiveRegistToSick); }

    bool HasPassiveUpFixedEffect(CharaStat stat) const { return HasPassive(stat, byValue); }
    int PassiveUpFixedValue(CharaStat stat) const { return SumPassive(stat, byValue); }
    bool HasPassiveUpRateEffect(CharaStat stat) const { return HasPassive(stat, byRate); }
    /// Per mille of the stat.
    int PassiveUpRate(CharaStat stat) const { return SumPassive(stat, byRate); }

private:
    using enum BattleEffectType;
    static constexpr int perMillePerPercent = 10;
    static constexpr BattleEffectLogic byValue = BattleEffectLogic::AdditionValue;
    static constexpr BattleEffectLogic byRate = BattleEffectLogic::AdditionRate;

    bool HasPassive(CharaStat stat, BattleEffectLogic logic) const;
    int SumPassive(CharaStat stat, BattleEffectLogic logic) const;

    const Excel::SpellcardMaster::Param* master = nullptr;
    OptionalEffects optionalEffectList;
};

} // namespace Sorvanta
