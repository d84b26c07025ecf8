#pragma once

#include "battle/rules/BattleModel.h"

namespace Sorvanta {

/// Settles a whole turn of the model's battle at once, and leaves its playback steps in the script queue.
class BattleLogicExecutor {
public:
    using Unit = BattleLogicUnitDataBase;
    using Spell = BattleLogicSpellData;

    /// What an attack hands to the rest of the action.
    struct AttackResult {
        /// A hit took its target to 0 HP, even if the target then endured.
        bool beatEnemy = false;
        /// As computed, not cut to the HP that the targets had.
        int totalDamage = 0;
        /// The attack step's place in the script queue.
        std::optional<int> attackScriptIndex;
        /// One entry for each landed hit that left its target standing.
        BattleUnitList targetList;

        bool IsAttackScriptValid() const { return attackScriptIndex.has_value(); }
    };

    void Initialize() {}
    /// Plans each living enemy's spell. Runs after the turn start and before the party chooses.
    void DecideEnemyActivity();
    /// Resolves the turn with the plans and the party's choices.
    void ExecuteTurnLogic();

    /// None for a unit without a plan or a choice.
    std::optional<Spell> GetUsedSpellData(const Unit& unit) const;
    void Execute();
    void ExecuteUnitAction(Unit& actor);
    /// The auto heals of one side.
    void ExecuteExtraEffect(const BattleUnitList& units);
    void ExecutePoisonDamage(Unit& actor);
    void ExecuteMpShortageAction(Unit& actor);

    /// The candidates of a target type among one whole side.
    static BattleUnitList GetTargetUnitDataList(BattleTargetType targetType, Unit& actor, const BattleUnitList& units,
                                                const BattleUnitList& attackedUnits);
    /// The units that an attack hits, one entry for each hit.
    BattleUnitList GetAttackTargetUnitDataList(BattleTargetType targetType, Unit& actor, const BattleUnitList& units,
                                               const Spell& spell) const;
    static BattleUnitList GetOptionalTargetUnitDataList(Unit& actor, const OptionalEffect& effect,
                                                        const BattleUnitList& actorSide,
                                                        const BattleUnitList& opponentSide,
                                                        const BattleUnitList& attackedUnits);
    AttackResult ExecuteAttackAction(Unit& actor, const Spell& spell, const BattleUnitList& opponentSide);
    void ExecuteSpellOptionalEffect(Unit& actor, const Spell& spell, const BattleUnitList& actorSide,
                                    const BattleUnitList& opponentSide, const AttackResult& attackResult);
    /// Applies one effect to one target. The record is a placeholder when the effect does nothing here.
    BattleReceiverEffectData ExecuteOptionalEffect(const Unit& actor, Unit& target, const OptionalEffect& effect);

private:
    bool IsStoppedByAilment(Unit& actor);
    void CastSpell(Unit& actor, const Spell& spell);
    void HealAfterSpell(Unit& actor, const Spell& spell, const AttackResult& attack);
    bool IsBattleDecidedBy(const Unit& actor);
    void ExecuteUpkeep(Unit& actor);
    void ExecuteAwakingStep(Unit& chara, const Spell& spell, bool wasAwake);
    BattleUnitList PickAttackTargets(BattleUnitList candidates, const Unit& actor, int quantity) const;
    BattleReceiverEffectData Hit(const Unit& actor, const Spell& spell, Unit& target) const;
    void SettleFalls(const BattleReceiverEffectList& records);

    BattleModel& model = BattleModel::Instance();
    BattleUnitList actionPreemptiveOrderList;
    BattleUnitList actionNormalOrderList;
};

} // namespace Sorvanta
