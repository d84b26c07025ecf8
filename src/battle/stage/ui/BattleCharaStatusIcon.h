#pragma once

#include "battle/rules/BattleLogicUnitDataBase.h"
#include "battle/stage/ui/BattleSituationIcon.h"

namespace Sorvanta {

struct BattleCharaSpriteInfo;

/// One party member in the footer: portrait, HP, MP, awakening and situation icons.
class BattleCharaStatusIcon : public Component {
public:
    static void Describe(Fields<BattleCharaStatusIcon>& fields);

    void SetUp(const BattleLogicUnitDataBase& charaData);
    /// Sets the portrait alone.
    void SetUp(int charaId);

    /// Counts HP and MP on from what they show.
    void UpdateInfo(const BattleUnitState& charaData);
    void UpdateInfoImmediately(const BattleUnitState& charaData);
    /// The gauge counts; the numeral changes when it has arrived.
    void UpdateAwakingInfo(const BattleUnitState& charaData);
    void UpdateCharaFace(const BattleUnitState& charaData);
    void UpdateSituationIcon(const BattleUnitState& charaData) { situationIcons.UpdateSituationIcon(charaData); }

private:
    void Update() override;

    void ShowHp(int value, int maximum);
    void ShowMp(int value, int maximum);
    void FillAwakingGauge(float points);
    void ShowAwakingLv(int points);
    void UpdateAwakingAppearance();
    void PlayHpMpGlowAnimation();

    Ref<Image> attributeBgImage;
    Ref<Image> charaIconImage;
    Ref<Image> hpGaugeImage;
    Ref<Image> mpGaugeImage;
    Ref<Text> hpText;
    Ref<Text> mpText;
    Ref<Image> awakingGaugeImage;
    Ref<Image> awakingGaugeImageFade;
    Ref<Text> awakingLvText;
    Ref<Text> awakingLvTextFade;
    BattleSituationIcons situationIcons;
    Color awakingTextColor;
    Ref<Animator> awakingGaugeAnimator;
    Ref<Animator> awakingTextAnimator;
    Ref<Animator> hpmpGaugeGlowAnimator;

    /// What is shown, and what the counts are heading for.
    int hp = 0;
    int mp = 0;
    int awakingLv = 0;
    int targetHp = 0;
    int targetMp = 0;
    int targetAwakingLv = 0;
    /// The game time until the gauges next glow; none before the set-up.
    std::optional<float> glowWait;
    Asset<BattleCharaSpriteInfo> spriteInfo;
    DisposableSet hpMpDisposable;
    DisposableSet awakingDisposable;
};

} // namespace Sorvanta
