#pragma once

#include "content/master/BattleTables.h"
#include "core/base/Namespaces.h"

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
    int SpellPower() const { return master->effectValue / 10; }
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
    bool Has(BattleEffectType effectType, BattleEffectLogic logic) const;
    /// The sum of the values of the effects of that type.
    int Sum(BattleEffectType effectType) const;
    int Sum(BattleEffectType effectType, BattleEffectLogic logic) const;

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

    bool HasPassiveHpUpFixedEffect() const { return Has(PassiveHpUp, byValue); }
    bool HasPassiveHpUpRateEffect() const { return Has(PassiveHpUp, byRate); }
    int PassiveHpUpFixedValue() const { return Sum(PassiveHpUp, byValue); }
    int PassiveHpUpRate() const { return Sum(PassiveHpUp, byRate); }
    bool HasPassiveMpUpFixedEffect() const { return Has(PassiveMpUp, byValue); }
    bool HasPassiveMpUpRateEffect() const { return Has(PassiveMpUp, byRate); }
    int PassiveMpUpFixedValue() const { return Sum(PassiveMpUp, byValue); }
    int PassiveMpUpRate() const { return Sum(PassiveMpUp, byRate); }
    bool HasPassivePowerUpFixedEffect() const { return Has(PassivePowerUp, byValue); }
    bool HasPassivePowerUpRateEffect() const { return Has(PassivePowerUp, byRate); }
    int PassivePowerUpFixedValue() const { return Sum(PassivePowerUp, byValue); }
    int PassivePowerUpRate() const { return Sum(PassivePowerUp, byRate); }
    bool HasPassiveSpeedUpFixedEffect() const { return Has(PassiveSpeedUp, byValue); }
    bool HasPassiveSpeedUpRateEffect() const { return Has(PassiveSpeedUp, byRate); }
    int PassiveSpeedUpFixedValue() const { return Sum(PassiveSpeedUp, byValue); }
    int PassiveSpeedUpRate() const { return Sum(PassiveSpeedUp, byRate); }

private:
    using enum BattleEffectType;
    static constexpr BattleEffectLogic byValue = BattleEffectLogic::AdditionValue;
    static constexpr BattleEffectLogic byRate = BattleEffectLogic::AdditionRate;

    const Excel::SpellcardMaster::Param* master = nullptr;
    OptionalEffects optionalEffectList;
};

} // namespace Sorvanta
