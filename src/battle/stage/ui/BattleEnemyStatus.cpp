/*
 * Drives an enemy's plate from the unit's state, with one animator for both the plate and its
 * effectivity marks. Each gauge has a completed value and a target: set-up makes them equal, an
 * update moves the target, and the completed value follows when the count ends. Two flags tell a
 * lasting hide from a passing one, so that a cut scene brings back just the plates that it hid
 * itself.
 */
#include "battle/stage/ui/BattleEnemyStatus.h"

#include "battle/stage/ui/BattleWidgetParts.h"
#include "platform/animation/Animator.h"
#include "platform/data/Fields.h"
#include "platform/ui/Image.h"

namespace Sorvanta {

void BattleEnemyStatus::Describe(Fields<BattleEnemyStatus>& fields)
{
    fields.Add("showAnimationName", &BattleEnemyStatus::showAnimationName);
    fields.Add("hideAnimationName", &BattleEnemyStatus::hideAnimationName);
    fields.Add("showInfoAnimationName", &BattleEnemyStatus::showInfoAnimationName);
    fields.Add("hideInfoAnimationName", &BattleEnemyStatus::hideInfoAnimationName);
    fields.Require("attributeImage", &BattleEnemyStatus::attributeImage);
    fields.Require("hpGaugeImage", &BattleEnemyStatus::hpGaugeImage);
    fields.Require("mpGaugeImage", &BattleEnemyStatus::mpGaugeImage);
    fields.Require("targetObj", &BattleEnemyStatus::targetObj);
    fields.Require("advantageImage", &BattleEnemyStatus::advantageImage);
    fields.Require("disAdvantageImage", &BattleEnemyStatus::disAdvantageImage);
    fields.Embed<&BattleEnemyStatus::situationIcons>();
    fields.Require("animator", &BattleEnemyStatus::animator);
}

void BattleEnemyStatus::SetUp(const BattleLogicUnitDataBase& data)
{
    ShowAttribute(*attributeImage, data.Attribute());
    // Completed and target values start equal, so an UpdateInfo that brings the same hp and mp
    // returns without counting.
    hp = targetHp = data.hp;
    mp = targetMp = data.mp;
    UpdateInfoImmediately(data);
    SetUp();
}

void BattleEnemyStatus::SetUp()
{
    SetTargetActive(false);
    advantageImage->SetEnabled(false);
    disAdvantageImage->SetEnabled(false);
    Show();
}

void BattleEnemyStatus::ShowEffectivity(BattleDamageElementType elementType)
{
    // The images stay as they were here, so a mark that is up is still enabled while the hiding
    // state plays.
    if (elementType == BattleDamageElementType::Normal)
        return animator->Play(hideInfoAnimationName);
    advantageImage->SetEnabled(elementType == BattleDamageElementType::Advantage);
    disAdvantageImage->SetEnabled(elementType == BattleDamageElementType::Disadvantage);
    animator->Play(showInfoAnimationName);
}

void BattleEnemyStatus::UpdateInfo(const BattleUnitState& data)
{
    // The comparison is with the targets, not the completed values, so repeating an update does
    // not restart a count that is under way.
    if (data.hp == targetHp && data.mp == targetMp)
        return;
    // Ends the counts still running. Their completed values have not moved yet: if hp is counting
    // from 100 to 60 when 40 arrives, the new count runs from 100 to 40.
    compositeDisposable.Clear();
    targetHp = data.hp;
    targetMp = data.mp;
    const auto count = [this](Image& gauge, int& completed, int target, int maximum) {
        // The counts outlive this call, so target and maximum are captured by value. The gauge and
        // the completed value are references to objects outside the call and may be captured as
        // such.
        const auto show = [&gauge, maximum](int value) { FillGauge(gauge, value, maximum); };
        CountGauge(*this, completed, target, show, [&completed, target] {
            completed = target;
        }).AddTo(compositeDisposable);
    };
    count(*hpGaugeImage, hp, targetHp, data.maxHp);
    count(*mpGaugeImage, mp, targetMp, data.maxMp);
}

void BattleEnemyStatus::UpdateInfoImmediately(const BattleUnitState& data)
{
    FillGauge(*hpGaugeImage, data.hp, data.maxHp);
    FillGauge(*mpGaugeImage, data.mp, data.maxMp);
}

void BattleEnemyStatus::Show()
{
    isHidden = false;
    animator->Play(showAnimationName);
}

void BattleEnemyStatus::Hide()
{
    // A plate that is already out of sight must not flash up only to fade again.
    const bool isOutOfSight = isHidden || isHiddenTemporarily;
    isHidden = true;
    // Dropping the passing hide makes a later ShowTemporarily do nothing, so a plate hidden for
    // good during a cut scene stays hidden.
    isHiddenTemporarily = false;
    animator->Play(hideAnimationName, isOutOfSight ? stateEnd : 0);
}

void BattleEnemyStatus::HideTemporarily()
{
    // Returning before the flag is set matters: ShowTemporarily would otherwise bring back a plate
    // that was already hidden or whose target hp or mp is 0.
    if (isHidden || !IsAlive())
        return;
    animator->Play(hideAnimationName, stateEnd);
    isHiddenTemporarily = true;
}

void BattleEnemyStatus::ShowTemporarily()
{
    if (std::exchange(isHiddenTemporarily, false))
        animator->Play(showAnimationName, stateEnd);
}

} // namespace Sorvanta
