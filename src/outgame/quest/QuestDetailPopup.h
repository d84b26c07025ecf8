/*
 * Declares the popup that a long press on a quest row opens, filled by one `SetUp` call right
 * after opening.
 */
#pragma once

#include "core/ui/popups/PopupBase.h"
#include "platform/scene/Template.h"

namespace Sorvanta {

class QuestData;
class QuestMissionListElement;
class RewardItemIcon;

/// A quest's drops, and its two missions with their rewards.
class QuestDetailPopup : public PopupBase {
public:
    void SetUp(const QuestData& data);
    static void Describe(Fields<QuestDetailPopup>& fields);

private:
    Ref<Text> titleText;
    Ref<GameObject> dropItemHolderTr;
    // Copied once per drop, as their number varies; the mission icons below are fixed because
    // there are two missions.
    TemplateOf<RewardItemIcon> itemIconTemplate;
    Ref<QuestMissionListElement> missionListElement1;
    Ref<QuestMissionListElement> missionListElement2;
    Ref<RewardItemIcon> missionRewardItemIcon1;
    Ref<RewardItemIcon> missionRewardItemIcon2;
};

} // namespace Sorvanta
