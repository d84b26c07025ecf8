#pragma once

#include "battle/rules/BattleLogicUnitDataBase.h"
#include "battle/stage/ui/BattleSituationIcon.h"

namespace Sorvanta {

/// An enemy's plate: its attribute, gauges and situation icons, and the target and effectivity marks.
class BattleEnemyStatus : public Component {
public:
    static void Describe(Fields<BattleEnemyStatus>& fields);

    void SetUp(const BattleLogicUnitDataBase& data);
    /// Keeps the template's attribute and gauges.
    void SetUp();

    void SetTargetActive(bool isActive) { targetObj->SetActive(isActive); }
    void ShowEffectivity(BattleDamageElementType elementType);
    /// Counts the gauges from the values with which they last completed.
    void UpdateInfo(const BattleUnitState& data);
    /// Sets the gauges alone.
    void UpdateInfoImmediately(const BattleUnitState& data);
    void UpdateSituationIcon(const BattleUnitState& data) { situationIcons.UpdateSituationIcon(data); }

    void Show();
    void Hide();
    /// These two cut at once, and leave the plate of a beaten enemy alone.
    void HideTemporarily();
    void ShowTemporarily();

    /// By what the gauges show or are heading for.
    bool IsAlive() const { return targetHp > 0 && targetMp > 0; }

private:
    std::string showAnimationName = "Show";
    std::string hideAnimationName = "Hide";
    std::string showInfoAnimationName = "ShowInfo";
    std::string hideInfoAnimationName = "HideInfo";
    Ref<Image> attributeImage;
    Ref<Image> hpGaugeImage;
    Ref<Image> mpGaugeImage;
    Ref<GameObject> targetObj;
    Ref<Image> advantageImage;
    Ref<Image> disAdvantageImage;
    BattleSituationIcons situationIcons;
    Ref<Animator> animator;

    DisposableSet compositeDisposable;
    /// The values with which the counts last completed, and those that they are heading for. A plate that was
    /// given no unit counts as alive, so that it too leaves a cut scene.
    int hp = 0;
    int mp = 0;
    int targetHp = 1;
    int targetMp = 1;
    bool isHidden = false;
    bool isHiddenTemporarily = false;
};

} // namespace Sorvanta
