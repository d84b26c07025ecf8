#pragma once

#include "battle/rules/BattleLogicSpellData.h"
#include "battle/rules/BattleUnitState.h"
#include "battle/stage/ui/BattleWidgetParts.h"
#include "core/ui/View.h"

namespace Sorvanta {

/// The panel that a long press on a card opens: what the spell does and costs.
class BattleSkillDetailUI : public View {
public:
    static void Describe(Fields<BattleSkillDetailUI>& fields);

    void SetUp(const BattleUnitState& charaData, const BattleLogicSpellData& spellData, Action onClosed);
    /// Keeps the template's content.
    void SetUp(Action onClosed);
    void Hide(Action onAnimationFinished = {});

private:
    void SetMpColor(int currentMp, int cost);

    float mpWarningRate = usualMpWarningRate;
    Ref<Image> attributeImage;
    Ref<GameObject> powerObj;
    Ref<Text> powerText;
    Ref<GameObject> consumeMPObj;
    Ref<Text> consumeMPText;
    Ref<Text> skillNameText;
    Ref<Text> skillDescriptionText;
    Ref<Button> closeButton;
};

} // namespace Sorvanta
