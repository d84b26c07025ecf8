#pragma once

#include "battle/stage/flow/BattlePhaseCommandBase.h"

namespace Sorvanta {

/// One party member's choice of a card and a target, by hand or in auto mode.
class BattlePlayerActionSelectPhaseCommand : public BattlePhaseCommand<BattlePhaseType::PlayerActionSelect> {
public:
    explicit BattlePlayerActionSelectPhaseCommand(int charaIndex) : charaIndex(charaIndex) {}

    int CharaIndex() const override { return charaIndex; }

private:
    void ExecutePhase() override;
    void ChooseAutomatically();
    void ChooseByHand();
    void RecordChoice(int spellId);
    void Respell();
    void SelectTarget(int index);
    void ClearAllTargetMark();

    /// A callback for the ring, which is ignored while another phase is current, as after a step back.
    template <class Callback>
    auto WhileCurrent(Callback callback);
    bool CanChoose() const;
    const BattleLogicCharaData& Chara() const { return model.CharaDataList()[charaIndex]; }

    int charaIndex;
    int selectingTargetIndex = 0;
};

} // namespace Sorvanta
