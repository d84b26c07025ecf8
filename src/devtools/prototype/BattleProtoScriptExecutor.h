#pragma once

#include "devtools/prototype/BattleProtoCommand.h"
#include "devtools/prototype/BattleProtoScript.h"

namespace BattleProto {

/// The prototype's rules, which settle a whole turn into a list of commands, and the playback of that list.
class BattleProtoScriptExecutor : public Component {
public:
    void Initialize(const CameraFocusTrObjectGroup& group) { focusTrObjectGroup = group; }

    /// Gives each living enemy one of its two skills, at random.
    void DecideEnemyActivity();
    /// Lets the party act and then the enemies, changing the units at once.
    void CreateBattleScriptList();
    /// Replaces the list by the one step that shows the result.
    void CreateResultScriptList(bool isWin);

    /// Plays from the current command to the last, with a frame between each two.
    void StartScriptExecution(Action onCompleted);
    void ExecuteCurrentScript();
    /// Plays nothing more, and turns the units forward.
    void Cancel();

private:
    using Receivers = std::vector<BattleProtoScript::ReceiverData>;

    void ResolveCharaAction(int slot, const BattleProtoModel::SelectedSkill& choice);
    void ResolveEnemyAction(int slot);
    void Attack(bool isPlayer, int slot, const SkillData& skill, const std::vector<int>& targets);
    void Heal(int slot, const SkillData& skill, const std::vector<int>& targets);
    void Buff(int slot, const SkillData& skill, const std::vector<int>& targets);
    template <class Command>
    void AddCommand(const SkillData& skill, BattleProtoScript script);

    void FaceForward() const;
    void ExecuteNextScript();

    BattleProtoModel& model = BattleProtoModel::Instance();
    CameraFocusTrObjectGroup focusTrObjectGroup;
    Action onAllScriptsCompleted;
    Subscription pause;
    /// The party slot that last felled an enemy, or fell.
    int resultFocusCharaIndex = 0;
};

} // namespace BattleProto
