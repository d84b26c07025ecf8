#pragma once

#include "outgame/growth/GrowthSceneBase.h"
#include "outgame/growth/SorceryPlan.h"
#include "platform/scene/Template.h"

namespace Sorvanta {

class ItemIcon;
class SorceryUpEffect;

/// Lets the player try out sorcery bonuses. Fixing them pays for all at once, and returns to the previous screen.
class SorceryUpScene : public GrowthSceneBase {
public:
    static void Describe(Fields<SorceryUpScene>& fields);

    std::string SceneName() const override { return "キャラ妖力強化"; }

private:
    void SetUp(const OwnedBattleCharaData& chara) override;
    void SetUpStat(const OwnedBattleCharaData& chara, CharaStat stat);
    void ShowStep(CharaStat stat);
    void Fix();

    PerStat<Ref<Text>> statTexts;
    PerStat<Ref<Button>> plusButtons;
    PerStat<Ref<Text>> plusButtonTexts;
    PerStat<Ref<ItemIcon>> plusItemIcons;
    Ref<Button> fixButton;
    Ref<Button> resetButton;
    TemplateOf<SorceryUpEffect> sorceryUpEffectTemplate;

    SorceryPlan plan;
};

} // namespace Sorvanta
