/*
 * Fills the popup from a single quest: its name, its drops and, for each of the two missions, the
 * state and the reward. Drop icons are made on demand through the helper shared with the quest
 * rows, while the mission views already exist and are only filled in.
 */
#include "outgame/quest/QuestDetailPopup.h"

#include "content/master/QuestTables.h"
#include "content/records/QuestData.h"
#include "content/records/RowOrBlank.h"
#include "core/ui/QuestMissionListElement.h"
#include "core/ui/items/RewardItemIcon.h"
#include "outgame/quest/QuestDisplay.h"
#include "platform/data/Fields.h"
#include "platform/ui/Text.h"

namespace Sorvanta {

void QuestDetailPopup::Describe(Fields<QuestDetailPopup>& fields)
{
    fields.Inherit<PopupBase>();
    fields.Require("titleText", &QuestDetailPopup::titleText);
    fields.Require("dropItemHolderTr", &QuestDetailPopup::dropItemHolderTr);
    fields.Require("itemIconTemplate", &QuestDetailPopup::itemIconTemplate);
    fields.Require("missionListElement1", &QuestDetailPopup::missionListElement1);
    fields.Require("missionListElement2", &QuestDetailPopup::missionListElement2);
    fields.Require("missionRewardItemIcon1", &QuestDetailPopup::missionRewardItemIcon1);
    fields.Require("missionRewardItemIcon2", &QuestDetailPopup::missionRewardItemIcon2);
}

void QuestDetailPopup::SetUp(const QuestData& data)
{
    titleText->SetText(RowOrBlank(data.Master()).name);
    // This adds to the holder without emptying it, so a second `SetUp` on the same popup would
    // show the drops twice.
    AddDropIcons(data, itemIconTemplate, *dropItemHolderTr);
    missionListElement1->SetUp(data.mission1, data.IsMission1Cleared());
    missionListElement2->SetUp(data.mission2, data.IsMission2Cleared());
    // The last argument is the one that `AddDropIcons` sets for a rare drop, so mission rewards
    // are shown without that mark.
    missionRewardItemIcon1->SetUp(data.mission1.rewardItem, true, false);
    missionRewardItemIcon2->SetUp(data.mission2.rewardItem, true, false);
}

} // namespace Sorvanta
