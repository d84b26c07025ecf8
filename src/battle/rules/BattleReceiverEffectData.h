#pragma once

#include "battle/rules/BattleUnitState.h"

namespace Sorvanta {

/// The kind of a result on a unit.
NAMED_ENUM(BattleReceiverEffectType, None = 0, HpDamage = 1, MPDamage = 2, HpHeal = 3, MpHeal = 4, Buff = 5, Debuff = 6,
           Sick = 7, AwakingPoint = 8, SpellFailed = 20, SickDeathFailed = 21);

/// One result on one unit: a hit, a heal, a buff, an ailment, a miss or a fall.
struct BattleReceiverEffectData {
    /// Equates the records that name the same unit; it also hashes them so.
    struct Comparer {
        bool operator()(const BattleReceiverEffectData& a, const BattleReceiverEffectData& b) const
        {
            return a.isPlayer == b.isPlayer && a.index == b.index;
        }
        std::size_t operator()(const BattleReceiverEffectData& record) const
        {
            return static_cast<std::size_t>(record.index ^ int{record.isPlayer});
        }
    };

    bool isPlayer = false;
    int index = 0;
    bool isCritical = false;
    bool isAvoidance = false;
    /// The amount to show.
    int number = 0;
    BattleReceiverEffectType receiverEffectType{};
    BattleDamageElementType damageElementType{};
    /// The unit is down after this result.
    bool isDead = false;
    BattleEffectType effectType{};
    BattleParticleSourceType particleSourceType{};
    /// A placeholder for an effect that did nothing; no script keeps one.
    bool isDummy = false;

    bool IsHpDamage() const { return receiverEffectType == Type::HpDamage; }
    bool IsMpDamage() const { return receiverEffectType == Type::MPDamage; }
    bool IsHpHeal() const { return receiverEffectType == Type::HpHeal; }
    bool IsMpHeal() const { return receiverEffectType == Type::MpHeal; }
    bool IsDamageOrHeal() const { return IsHpDamage() || IsMpDamage() || IsHpHeal() || IsMpHeal(); }
    bool IsBuffDebuff() const { return receiverEffectType == Type::Buff || receiverEffectType == Type::Debuff; }
    bool IsSick() const { return receiverEffectType == Type::Sick; }
    bool IsSickOrSickFailed() const { return IsSick() || receiverEffectType == Type::SickDeathFailed; }
    bool IsSpellFailed() const { return receiverEffectType == Type::SpellFailed; }
    /// Whether it is shown with the number pop-ups.
    bool IsForDamageUI() const { return IsDamageOrHeal() || isAvoidance; }
    /// Whether it is shown as a status label.
    bool IsForBuffDebuff() const { return IsBuffDebuff() || IsSickOrSickFailed(); }
    void SetAsDummy() { isDummy = true; }
    std::string ToString(std::string_view charaName) const;
    bool operator==(const BattleReceiverEffectData&) const = default;

private:
    using Type = BattleReceiverEffectType;
};

using BattleReceiverEffectList = SmallVector<BattleReceiverEffectData, battleSlotCount>;

/// Builders of the records. Each reads the unit as it stands after the result; `effect` is null outside a spell.
namespace BattleReceiverEffectDataUtils {

BattleReceiverEffectData GetHpDamageData(const BattleUnitState& unit, int damage, BattleDamageElementType element,
                                         bool isCritical);
BattleReceiverEffectData GetMpDamageData(const BattleUnitState& unit, int damage, const OptionalEffect* effect);
BattleReceiverEffectData GetBuffDebuffData(const BattleUnitState& unit, const OptionalEffect& effect);
BattleReceiverEffectData GetSickData(const BattleUnitState& unit, const OptionalEffect& effect);
BattleReceiverEffectData GetDeathData(const BattleUnitState& unit, const OptionalEffect& effect);
BattleReceiverEffectData GetSickDeathFailedData(const BattleUnitState& unit, const OptionalEffect& effect);
BattleReceiverEffectData GetHpHealData(const BattleUnitState& unit, int heal, const OptionalEffect* effect);
BattleReceiverEffectData GetMpHealData(const BattleUnitState& unit, int heal, const OptionalEffect* effect);
BattleReceiverEffectData GetReviveData(const BattleUnitState& unit, const OptionalEffect& effect);
BattleReceiverEffectData GetAvoidanceData(const BattleUnitState& unit);
BattleReceiverEffectData GetAwakingPointData(const BattleUnitState& chara, int points, const OptionalEffect& effect);
BattleReceiverEffectData GetSpellFailedData(const BattleUnitState& unit);
BattleReceiverEffectData GetActionFailedData(const BattleUnitState& unit, BattleEffectType effectType);
BattleReceiverEffectData GetNonAttackDeadData(const BattleUnitState& unit);

} // namespace BattleReceiverEffectDataUtils

} // namespace Sorvanta
