/*
 * Loads an enemy from its table row and picks its spell by the first trigger that holds. Triggers
 * and spells share positions, so both lists must grow together and keep the row's order, which is
 * also the order of priority.
 */
#include "battle/rules/BattleLogicEnemyData.h"

namespace Sorvanta {
namespace {

constexpr int percentPerHpTrigger = 10;

/// The place, from 1, of a trigger in the run that starts at `first`.
int Ordinal(EnemyTriggerType trigger, EnemyTriggerType first)
{
    // Relies on consecutive enumerators: the fifth fixed turn gives 5.
    return static_cast<int>(trigger) - static_cast<int>(first) + 1;
}

} // namespace

BattleLogicEnemyData::BattleLogicEnemyData(const Excel::EnemyMaster::Param& row, int slot) : master(&row)
{
    index = slot;
    id = row.id;
    name = row.name;
    attribute = row.attribute;
    hp = maxHp = row.hp;
    mp = maxMp = row.mp;
    basePower = row.power;
    baseSpeed = row.speed;

    const auto actions = row.Actions();
    spellList.reserve(actions.size() + 1);
    for (const auto& [trigger, spellId] : actions) {
        if (trigger == EnemyTriggerType::None)
            continue;
        if (const auto spell = BattleLogicSpellData::FromId(spellId)) {
            triggerList.push_back(trigger);
            spellList.push_back(*spell);
        }
    }
    if (row.passiveSpellId1 == 0)
        return;
    // The passive comes after the triggered spells, so it shifts no position and PlanSpell() can
    // never return it.
    if (const auto passive = BattleLogicSpellData::FromId(row.passiveSpellId1))
        spellList.push_back(*passive);
}

const BattleLogicSpellData* BattleLogicEnemyData::PlanSpell(int turn) const
{
    for (std::size_t i = 0; i < triggerList.size(); ++i) {
        // The pointer leads into this enemy's spell list and holds only while that list is
        // unchanged.
        if (Holds(triggerList[i], turn))
            return &spellList[i];
    }
    return nullptr;
}

bool BattleLogicEnemyData::Holds(EnemyTriggerType trigger, int turn) const
{
    using enum EnemyTriggerType;
    if (trigger >= FixedTurn1 && trigger <= FixedTurn15)
        return turn == Ordinal(trigger, FixedTurn1);
    // The third trigger of this run gives 3 * 10, so it holds at 30 percent or below, the bound
    // included.
    if (trigger >= HpLessThan10Percent && trigger <= HpLessThan90Percent)
        return HpPercent() <= Ordinal(trigger, HpLessThan10Percent) * percentPerHpTrigger;
    switch (trigger) {
    case Normal: return true;
    case HpMax: return IsHpMax();
    case Paralysis: return IsParalysis();
    case Poison: return IsPoison();
    case Depression: return IsDepression();
    default: return false;
    }
}

} // namespace Sorvanta
