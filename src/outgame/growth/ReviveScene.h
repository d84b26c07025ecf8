#pragma once

#include "outgame/growth/GrowthSceneBase.h"
#include "outgame/growth/PerStat.h"
#include "platform/scene/Template.h"

namespace Sorvanta {

class ItemIcon;
class ReviveEffect;

/// Shows what a revival would make of a character. It revives once, and then returns to the previous screen.
class ReviveScene : public GrowthSceneBase {
public:
    static void Describe(Fields<ReviveScene>& fields);

    std::string SceneName() const override { return "キャラ転生"; }

private:
    void SetUp(const OwnedBattleCharaData& chara) override;
    void ReviveChara();

    Ref<Text> lvBeforeText;
    Ref<Text> lvAfterText;
    PerStat<Ref<Text>> beforeTexts;
    PerStat<Ref<Text>> afterTexts;
    Ref<ItemIcon> reviveCommonItemIcon;
    Ref<ItemIcon> reviveEachItemIcon;
    Ref<Button> reviveButton;
    Ref<Text> maxLvRequiredText;
    TemplateOf<ReviveEffect> reviveEffectTemplate;
};

} // namespace Sorvanta
