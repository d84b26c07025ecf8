#pragma once

#include "battle/rules/BattleLogicCharaData.h"
#include "battle/stage/flow/BattleUISubBase.h"
#include "battle/stage/ui/SpareCopies.h"
#include "core/define/Define.h"
#include "platform/scene/Template.h"

namespace Sorvanta {

class BattleCharaActionCommand;
class BattleCharaStatusIcon;
class BattleSkillDetailUI;

/// The party's part of the battle UI: the command ring and the footer.
class BattleUIChara : public BattleUISubBase {
public:
    static void Describe(Fields<BattleUIChara>& fields);

    /// Each opens a ring as soon as the one before it is gone.
    void ShowCharaActionSelectUi(const BattleLogicCharaData& charaData, bool isAbleToBack,
                                 std::function<void(int spellId)> onCommandClicked, Action onRespellClicked,
                                 std::function<void(int index)> onEnemySelected);
    void ShowCharaActionUiAsAutoMode(const BattleLogicCharaData& charaData, int spellId, Action onAnimationCompleted);

    void CreateFooterCharaStatusIcon();
    /// At once, from the battle model's party.
    void UpdateAllFooterCharaStatusIcons();
    void UpdateAllFooterCharaStatusIcons(const BattleSideState& charaDataList, bool isImmediate);
    void UpdateFooterCharaIconAwaking(const BattleUnitState& charaData);
    void HideFooterCharaStatusIcons() { footerCharaStatusHolderTr->SetActive(false); }

private:
    void Start() override;
    void OpenRing(std::function<void(BattleCharaActionCommand& ring)> setUp);
    /// Builds the rings for the next hands out of sight, one piece in each frame, so that opening a ring costs little.
    void BuildSpareRing();
    void ShowSpellDetails(const BattleUnitState& charaData, int spellId);
    /// None for a slot without an icon.
    BattleCharaStatusIcon* IconAt(int index) const;
    void UpdateIcon(int index, const BattleUnitState& charaData, bool isImmediate);

    Ref<GameObject> uiHolderTr;
    TemplateOf<BattleCharaActionCommand> charaActionCommandTemplate;
    TemplateOf<BattleSkillDetailUI> skillDetailUiTemplate;
    Ref<GameObject> footerCharaStatusHolderTr;
    TemplateOf<BattleCharaStatusIcon> charaStatusIconTemplate;

    /// The open ring; it turns empty when the ring destroys itself.
    Ref<BattleCharaActionCommand> charaActionCommand;
    /// One for each hero's turn.
    SpareCopies<BattleCharaActionCommand> spareRings{charaActionCommandTemplate, Define::CHARA_DECK_COUNT};
    int framesWithoutRing = 0;
    /// In party order.
    std::vector<Ref<BattleCharaStatusIcon>> charaIconList;
};

} // namespace Sorvanta
