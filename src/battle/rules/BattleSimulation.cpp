/*
 * Runs a battle without a screen on the shared BattleModel: Play repeats PlayTurn and advances the
 * model in between, until the outcome is decided or the turns run out. A turn takes the enemies'
 * plans, then the party's choices, then resolves them.
 */
#include "battle/rules/BattleSimulation.h"

#include "battle/rules/BattleLogicExecutor.h"

namespace Sorvanta {

BattleChoice ChooseAsAutoMode(const BattleModel& model, const BattleLogicCharaData& chara)
{
    return {chara.AutoModeSpellId(), model.AliveFirstEnemyIndex()};
}

BattleOutcome BattleSimulation::Play() const
{
    BattleModel& model = BattleModel::Instance();
    // Advance runs only between turns, so the model stays on the last turn played. The limit is
    // tested after a turn, so at least one is played.
    for (;; model.Advance()) {
        PlayTurn();
        const BattleOutcome outcome = model.Outcome();
        if (outcome != BattleOutcome::Undecided || model.TotalTurn() >= maxTurns)
            return outcome;
    }
}

void BattleSimulation::PlayTurn() const
{
    BattleModel& model = BattleModel::Instance();
    BattleLogicExecutor executor;
    model.ScriptInfo().Clear();
    model.ProcessTurnStart();
    executor.DecideEnemyActivity();
    for (const BattleLogicCharaData& chara : model.CharaDataList()) {
        if (!chara.IsAlive())
            continue;
        const BattleChoice choice = choose(model, chara);
        model.SetCharaSelectedSpell(chara.id, choice.spellId);
        model.SetCharaSelectedTarget(chara.id, choice.enemyIndex);
    }
    executor.ExecuteTurnLogic();
    if (onTurnResolved)
        onTurnResolved(model);
}

} // namespace Sorvanta
