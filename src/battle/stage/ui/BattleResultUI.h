#pragma once

#include "core/ui/View.h"
#include "platform/scene/Template.h"

namespace Sorvanta {

class BattleModel;
class ItemData;
struct QuestMissionData;
class QuestMissionListElement;
class RewardItemIcon;

/// The win panel. It reveals the missions and then the rewards, and a tap hurries or ends each step.
class BattleResultWinUI : public View {
public:
    enum class Status { ShowingFirst = 1, ShownFirst = 2, ShowingSecond = 3, ShownSecond = 4 };

    static void Describe(Fields<BattleResultWinUI>& fields);

    /// The panel leaves the battle by itself, so neither set-up ever calls back.
    void SetUp(const BattleModel& battleModel, Action onCompleted);
    /// Leaves the template's content, and a button that does nothing.
    void SetUpForProto(Action /*onCompleted*/) {}

private:
    void AddReward(const ItemData& item, bool isRare);
    void ShowMission(QuestMissionListElement& row, const QuestMissionData& mission, bool wasCleared,
                     bool isFirstCleared);
    void Proceed();

    Ref<Text> turnText;
    TemplateOf<RewardItemIcon> rewardItemIconTemplate;
    Ref<GameObject> dropItemHolderTr;
    Ref<QuestMissionListElement> mission1;
    Ref<QuestMissionListElement> mission2;
    Ref<Button> proceedButton;
    Ref<Animator> animator;
    Status currentStatus = Status::ShowingFirst;
};

/// The lose panel.
class BattleResultLoseUI : public View {
public:
    static void Describe(Fields<BattleResultLoseUI>& fields);

    /// The panel leaves the battle by itself and never calls back.
    void SetUp(Action onCompleted);

private:
    Ref<Button> proceedButton;
};

} // namespace Sorvanta
