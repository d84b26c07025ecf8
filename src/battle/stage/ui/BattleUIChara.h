#pragma once

#include "battle/rules/BattleLogicCharaData.h"
#include "battle/stage/flow/BattleUISubBase.h"

namespace Sorvanta {

/// The party's part of the battle UI: the command ring and the footer.
class BattleUIChara : public BattleUISubBase {
public:
    void ShowCharaActionSelectUi(const BattleLogicCharaData& charaData, bool /*isAbleToBack*/,
                                 std::function<void(int spellId)> onCommandClicked, Action /*onRespellClicked*/,
                                 std::function<void(int index)> /*onEnemySelected*/)
    {
        Listen(AfterSeconds(1), [onCommandClicked, id = charaData.AutoModeSpellId()] { onCommandClicked(id); });
    }
    void ShowCharaActionUiAsAutoMode(const BattleLogicCharaData&, int /*spellId*/, Action onAnimationCompleted)
    {
        Listen(AfterSeconds(1), std::move(onAnimationCompleted));
    }

    void CreateFooterCharaStatusIcon() {}
    void UpdateAllFooterCharaStatusIcons() {}
    void UpdateAllFooterCharaStatusIcons(const BattleSideState&, bool /*isImmediate*/) {}
    void UpdateFooterCharaIconAwaking(const BattleUnitState&) {}
    void HideFooterCharaStatusIcons() {}
};

} // namespace Sorvanta
