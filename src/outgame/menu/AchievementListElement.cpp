/*
 * Fills one row of the achievement list and, after a claim, turns that same row to its taken state
 * without a rebuild. SetUp derives all the marks from the achievement's data, while
 * SetRewardObtained touches only the two parts that a claim changes.
 */
#include "outgame/menu/AchievementListElement.h"

#include "content/records/AchievementData.h"
#include "core/ui/items/ItemIcon.h"
#include "platform/data/Fields.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace Sorvanta {

void AchievementListElement::Describe(Fields<AchievementListElement>& fields)
{
    fields.Require("nameText", &AchievementListElement::nameText);
    fields.Require("progressText", &AchievementListElement::progressText);
    fields.Require("rewardItemIcon", &AchievementListElement::rewardItemIcon);
    fields.Require("achievedObj", &AchievementListElement::achievedObj);
    // This part may be absent from a layout, which is why SetUp tests it before use.
    fields.Add("pendingObj", &AchievementListElement::pendingObj);
    fields.Require("obtainedObj", &AchievementListElement::obtainedObj);
    fields.Require("button", &AchievementListElement::button);
}

void AchievementListElement::SetUp(const AchievementData& data)
{
    nameText->SetText(data.name);
    progressText->Object().SetActive(data.IsCurrentCountDisplayable());
    // A count of 3 out of 10 reads "3/10". When the count is not to be displayed, the text object
    // is hidden and its content left alone.
    if (data.IsCurrentCountDisplayable())
        progressText->SetText(fmt::format("{}/{}", data.CurrentCount(), data.RequiredCount()));
    rewardItemIcon->SetUpAsNormal(data.RewardItem(), true, true);
    achievedObj->SetActive(data.IsAchieved());
    if (pendingObj)
        pendingObj->SetActive(!data.IsAchieved());
    obtainedObj->SetActive(data.IsObtained());
    // The button is locked by a taken reward, not by an unmet goal. A tap on an unmet achievement
    // therefore still arrives, and ClaimAchievementReward turns it down.
    button->SetInteractable(!data.IsObtained());
}

void AchievementListElement::SetRewardObtained()
{
    button->SetInteractable(false);
    obtainedObj->SetActive(true);
}

} // namespace Sorvanta
