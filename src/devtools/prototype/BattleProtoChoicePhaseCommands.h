#pragma once

#include "devtools/prototype/BattleProtoCommand.h"

// The phases in which the player chooses for one party member.
namespace BattleProto {

/// Opens the command ring, and lets a tap on an enemy move the target.
class BattleProtoPlayerActionSelectPhaseCommand
    : public BattleProtoPhaseCommand<BattleProtoPhaseType::PlayerActionSelect> {
public:
    BattleProtoPlayerActionSelectPhaseCommand(CameraFocusTrObjectGroup group, int charaIndex)
        : focusTrObjectGroup(std::move(group)), charaIndex(charaIndex)
    {
    }

    int CharaIndex() const { return charaIndex; }
    bool IsAbleToBack() const override { return charaIndex > 0; }

private:
    void ExecutePhase() override;
    void SelectTarget(int index);
    void Choose(int skillId);
    void Respell();

    CameraFocusTrObjectGroup focusTrObjectGroup;
    int charaIndex;
    int selectingTargetIndex = 0;
};

/// Collects the receivers of the chosen skill tap by tap. No turn includes it.
class BattleProtoPlayerActionTargetSelectPhaseCommand
    : public BattleProtoPhaseCommand<BattleProtoPhaseType::PlayerActionTargetSelect> {
public:
    BattleProtoPlayerActionTargetSelectPhaseCommand(CameraFocusTrObjectGroup group, int charaIndex)
        : focusTrObjectGroup(std::move(group)), charaIndex(charaIndex)
    {
    }

    bool IsAbleToBack() const override { return true; }
    bool HasEmptySlot() const { return RestSelectCount() > 0; }
    int RestSelectCount() const;

private:
    void ExecutePhase() override;
    void Select(int index);
    void ClearMarks() const;

    CameraFocusTrObjectGroup focusTrObjectGroup;
    int charaIndex;
    bool isSelectingEnemy = false;
    int maxSelectCount = 0;
    int currentIndex = 0;
    std::vector<int> selectingTargetList;
};

} // namespace BattleProto
