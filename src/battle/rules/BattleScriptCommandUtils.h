#pragma once

#include "battle/rules/BattleScript.h"

/// Builders of playback steps. Each snapshots the model's live units and appends to its script queue.
namespace Sorvanta::BattleScriptCommandUtils {

/// A bare step with snapshots. The reference holds until the next step is queued.
BattleScriptRecord& QueueScript(BattleScriptType type);
BattleScriptRecord& QueueScript(BattleScriptType type, const BattleUnitState& actor);
/// A step that plays the results with the spell's camera work.
void GenerateSpellScript(BattleScriptType type, const BattleUnitState& actor,
                         const Excel::SpellcardMaster::Param& spell, const BattleReceiverEffectList& records);
void GenerateCameraFocusScript(const BattleUnitState& actor, bool isPlayerFocused);
void GenerateParticleEffectUpdateScript();

void GenerateSpellFailedScript(const BattleUnitState& actor);
void GenerateSickActionFailedScript(const BattleUnitState& actor, BattleEffectType effectType);
void GenerateHpHealScript(const BattleUnitState& unit, int heal);
void GenerateMpHealScript(const BattleUnitState& unit, int heal);

/// Shows damage that the caller has already applied. A unit that it brought down then endures or falls.
void GenerateHpDamageScript(BattleUnitState& unit, int hpDamage);
void GenerateMpDamageScript(BattleUnitState& unit, int mpDamage);

/// Spends an endurance charge to give the unit one point back, and shows it. False when it has no charge.
bool TryEndureHpZero(BattleUnitState& unit);
bool TryEndureMpZero(BattleUnitState& unit);

/// Shows a fall outside an attack and turns the camera to the unit's side.
void GenerateNonAttackDeadScript(const BattleUnitState& unit);
/// The same for each record that is marked dead, with one turn of the camera for all.
void GenerateNonAttackDeadScript(std::span<const BattleReceiverEffectData> records);

} // namespace Sorvanta::BattleScriptCommandUtils
