#pragma once

#include "core/ui/popups/PopupBase.h"
#include "platform/scene/Template.h"
#include "platform/streams/Task.h"

namespace Sorvanta {

class AchievementData;
class AchievementListElement;
class ItemData;
class ItemIcon;

/// Lists the achievements whose rewards are still to be taken, and hands out those of the met ones.
class AchievementPopup : public PopupBase {
public:
    void SetUp();
    /// Builds the list anew, one row in each frame, in place of any build that is still running.
    void UpdateList();
    static void Describe(Fields<AchievementPopup>& fields);

private:
    Task BuildList();
    void Claim(const AchievementData& achievement, AchievementListElement& row);

    Ref<GameObject> achievementHolderTr;
    TemplateOf<AchievementListElement> achievementListElementTemplate;
    Ref<GameObject> noDataObj;

    Task listBuild;
};

/// Shows the reward that has just been taken.
class AchievementRewardPopup : public PopupBase {
public:
    void SetUp(const ItemData& itemData, Action onClosed);
    static void Describe(Fields<AchievementRewardPopup>& fields);

private:
    Ref<ItemIcon> itemIcon;
};

} // namespace Sorvanta
