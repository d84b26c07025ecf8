#pragma once

#include "battle/rules/BattleReceiverEffectData.h"
#include "content/master/BattleTables.h"

#include <span>

namespace Sorvanta {

/// The kind of a step of playback. Nothing queues Buff, Debuff or SpellFailed.
NAMED_ENUM(BattleScriptType, Attack = 0, OptionalEffect = 1, Buff = 2, Debuff = 3, Awaking = 4, ExtraUI = 5,
           NonAttackDead = 6, SpellFailed = 7, CameraFocus = 8, ParticleEffectUpdate = 9, ResultWin = 10,
           ResultLose = 11);

/// One visible step of a turn, with snapshots of all units as they stood right after it.
struct BattleScript {
    /// Blank when the step has no actor.
    BattleUnitState actorCharaData;
    BattleSideState battleCharaDataList;
    BattleSideState enemyCharaDataList;
    /// Null when no spell is cast in the step.
    const Excel::SpellcardMaster::Param* spellMaster = nullptr;
    BattleReceiverEffectList receiverEffectDataList;

    void AddReceiverEffectData(const BattleReceiverEffectData& record) { receiverEffectDataList.push_back(record); }
    void AddReceiverEffectList(std::span<const BattleReceiverEffectData> records);

    int SpellId() const { return spellMaster ? spellMaster->id : 0; }
    int ActionCharaId() const { return actorCharaData.id; }
    bool IsPlayerAction() const { return actorCharaData.isPlayer; }
    int ActorIndex() const { return actorCharaData.index; }
    bool IsAwakingExSpell() const { return spellMaster && spellMaster->extype == BattleExType::AwakingSkill; }
    /// Whether the records name exactly one unit.
    bool IsReceiverSingular() const;
    /// The slot of that one unit, else 0.
    int ReceiverFocusIndex() const { return IsReceiverSingular() ? receiverEffectDataList.front().index : 0; }
    /// Null for a slot that the snapshot lacks.
    const BattleUnitState* GetUnitData(bool isPlayer, int index) const;
    /// The text for the battle log.
    std::string ToString() const;
};

/// What the resolver queues. The stage makes the playback command of that type from it.
struct BattleScriptRecord {
    explicit BattleScriptRecord(BattleScriptType type) : scriptType(type) {}

    BattleScriptType scriptType;
    BattleScript script;
    /// 0 when the step plays no camera work.
    int cameraWorkId = 0;
    /// Awaking: the gauge has just filled.
    bool isJustAwaking = false;
    /// CameraFocus: the camera turns to the party.
    bool isPlayerFocused = false;
};

} // namespace Sorvanta
