/*
 * Appends playback steps to the model's script queue. The builders go through QueueScript, which
 * adds the record and snapshots the live units at that moment, so a change to a unit shows in a
 * step only if it was made before the step was queued. Damage runs as a chain: the number pops up,
 * then a unit that is down either spends an endurance charge and gets one point back, or plays its
 * fall and is zeroed.
 */
#include "battle/rules/BattleScriptCommandUtils.h"

#include "battle/rules/BattleModel.h"

namespace Sorvanta::BattleScriptCommandUtils {

using namespace BattleReceiverEffectDataUtils;

namespace {

void QueuePopUp(const BattleReceiverEffectData& record)
{
    QueueScript(BattleScriptType::ExtraUI).script.AddReceiverEffectData(record);
}

void QueueFall(const BattleUnitState& unit)
{
    QueueScript(BattleScriptType::NonAttackDead, unit).script.AddReceiverEffectData(GetNonAttackDeadData(unit));
}

void Fall(BattleUnitState& unit)
{
    // Queued before SetAsDead, so these snapshots still hold what the unit had left: one brought
    // to 0 HP with 20 MP shows 20 MP in its fall and 0 from the next step on.
    GenerateNonAttackDeadScript(unit);
    unit.SetAsDead();
}

} // namespace

BattleScriptRecord& QueueScript(BattleScriptType type)
{
    BattleModel& model = BattleModel::Instance();
    BattleScriptRecord& record = model.ScriptInfo().Add(type);
    model.TakeSnapshots(record.script.battleCharaDataList, record.script.enemyCharaDataList);
    return record;
}

BattleScriptRecord& QueueScript(BattleScriptType type, const BattleUnitState& actor)
{
    BattleScriptRecord& record = QueueScript(type);
    record.script.actorCharaData = actor;
    return record;
}

void GenerateSpellScript(BattleScriptType type, const BattleUnitState& actor,
                         const Excel::SpellcardMaster::Param& spell, const BattleReceiverEffectList& records)
{
    BattleScriptRecord& record = QueueScript(type, actor);
    record.cameraWorkId = spell.cameraWorkId;
    // The step keeps the address, so the row must outlive the queued record.
    record.script.spellMaster = &spell;
    record.script.receiverEffectDataList = records;
}

void GenerateCameraFocusScript(const BattleUnitState& actor, bool isPlayerFocused)
{
    QueueScript(BattleScriptType::CameraFocus, actor).isPlayerFocused = isPlayerFocused;
}

void GenerateParticleEffectUpdateScript()
{
    QueueScript(BattleScriptType::ParticleEffectUpdate);
}

void GenerateSpellFailedScript(const BattleUnitState& actor)
{
    QueueScript(BattleScriptType::ExtraUI, actor).script.AddReceiverEffectData(GetSpellFailedData(actor));
}

void GenerateSickActionFailedScript(const BattleUnitState& actor, BattleEffectType effectType)
{
    QueueScript(BattleScriptType::ExtraUI, actor).script.AddReceiverEffectData(GetActionFailedData(actor, effectType));
}

void GenerateHpHealScript(const BattleUnitState& unit, int heal)
{
    QueuePopUp(GetHpHealData(unit, heal, nullptr));
}

void GenerateMpHealScript(const BattleUnitState& unit, int heal)
{
    QueuePopUp(GetMpHealData(unit, heal, nullptr));
}

void GenerateHpDamageScript(BattleUnitState& unit, int hpDamage)
{
    QueuePopUp(GetHpDamageData(unit, hpDamage, BattleDamageElementType::Normal, false));
    // TryEndureHpZero spends a charge, so it must run only for a unit that is down. A unit at 30
    // HP that took 50 is at 0 here: with a charge it goes back to 1 HP, without one it falls.
    if (!unit.IsAlive() && !TryEndureHpZero(unit))
        Fall(unit);
}

void GenerateMpDamageScript(BattleUnitState& unit, int mpDamage)
{
    QueuePopUp(GetMpDamageData(unit, mpDamage, nullptr));
    if (!unit.IsAlive() && !TryEndureMpZero(unit))
        Fall(unit);
}

bool TryEndureHpZero(BattleUnitState& unit)
{
    if (!unit.IsEndureHpZeroBuffLeft())
        return false;
    unit.DecrementEndureHpZeroBuff();
    // GetHpHeal raises the HP while the argument is evaluated, before the step takes its
    // snapshots, so the step already shows the point.
    GenerateHpHealScript(unit, unit.GetHpHeal(1));
    return true;
}

bool TryEndureMpZero(BattleUnitState& unit)
{
    if (!unit.IsEndureMpZeroBuffLeft())
        return false;
    unit.DecrementEndureMpZeroBuff();
    GenerateMpHealScript(unit, unit.GetMpHeal(1));
    return true;
}

void GenerateNonAttackDeadScript(const BattleUnitState& unit)
{
    QueueFall(unit);
    GenerateCameraFocusScript(unit, unit.isPlayer);
}

void GenerateNonAttackDeadScript(std::span<const BattleReceiverEffectData> records)
{
    // The first fallen unit stands for all: if enemy slots 0 and 2 are marked dead, two falls are
    // queued and then one camera step. The units themselves are not changed here.
    const BattleUnitState* firstFallen = nullptr;
    for (const BattleReceiverEffectData& record : records) {
        if (!record.isDead)
            continue;
        const BattleUnitState& unit = BattleModel::Instance().GetUnitData(record.isPlayer, record.index);
        QueueFall(unit);
        if (!firstFallen)
            firstFallen = &unit;
    }
    if (firstFallen)
        GenerateCameraFocusScript(*firstFallen, firstFallen->isPlayer);
}

} // namespace Sorvanta::BattleScriptCommandUtils
