#pragma once

#include "outgame/growth/GrowthSceneBase.h"
#include "outgame/growth/PerStat.h"
#include "platform/scene/Template.h"

namespace Sorvanta {

class EnhanceEffect;
class ItemIcon;

/// Raises a character by one level for each press, and leads to its revival and its sorcery.
class EnhanceScene : public GrowthSceneBase {
public:
    static void Describe(Fields<EnhanceScene>& fields);

    std::string SceneName() const override { return "キャラ強化"; }
    /// Shows the level, the stats and what the next level costs.
    void UpdateStatus();

private:
    void SetUp(const OwnedBattleCharaData& chara) override;
    void RaiseLevel();

    Ref<Text> lvText;
    PerStat<Ref<Text>> statTexts;
    PerStat<Ref<Text>> passiveTexts;
    /// Its "Raise" state makes the figures jump.
    Ref<Animator> statusAnimator;
    Ref<Button> lvUpButton;
    Ref<ItemIcon> lvUpCommonItemIcon;
    Ref<ItemIcon> lvUpEachItemIcon;
    TemplateOf<EnhanceEffect> enhanceEffectTemplate;
    Ref<Button> reviveButton;
    Ref<Button> sorceryUpButton;

    int updateStatusCounter = 0;
};

} // namespace Sorvanta
