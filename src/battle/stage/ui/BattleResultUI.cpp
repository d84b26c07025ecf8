/*
 * Runs the panels that close a battle. The win panel's set-up writes the turn count, lists the
 * rewards and fills the mission rows, after which currentStatus steps through two animations,
 * moved on by their ends or by taps on the button. The last tap goes to the main scene. The lose
 * panel has no steps and goes there on its first tap.
 */
#include "battle/stage/ui/BattleResultUI.h"

#include "battle/rules/BattleModel.h"
#include "battle/stage/ui/BattleWidgetParts.h"
#include "core/base/AnimatorExtension.h"
#include "core/scenes/SequenceManager.h"
#include "core/ui/QuestMissionListElement.h"
#include "core/ui/items/RewardItemIcon.h"
#include "platform/base/Strings.h"
#include "platform/data/Fields.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace Sorvanta {
namespace {

constexpr int proceedThrottleFrames = 5;

} // namespace

void BattleResultWinUI::Describe(Fields<BattleResultWinUI>& fields)
{
    fields.Require("turnText", &BattleResultWinUI::turnText);
    fields.Add("rewardItemIconTemplate", &BattleResultWinUI::rewardItemIconTemplate);
    fields.Require("dropItemHolderTr", &BattleResultWinUI::dropItemHolderTr);
    fields.Require("mission1", &BattleResultWinUI::mission1);
    fields.Require("mission2", &BattleResultWinUI::mission2);
    fields.Require("proceedButton", &BattleResultWinUI::proceedButton);
    fields.Require("animator", &BattleResultWinUI::animator);
}

void BattleResultWinUI::SetUp(const BattleModel& battleModel, Action /*onCompleted*/)
{
    const std::string turns = BattleText("経過ターン：{0}");
    // The number goes in after BattleText has handled the sentence, so that text must keep its
    // "{0}". Twelve turns give "経過ターン：12".
    turnText->SetText(ReplaceAll(turns, "{0}", std::to_string(battleModel.TotalTurn())));
    // A battle without quest data adds no rewards and leaves both mission rows as the template has
    // them, but the button below still works.
    if (const std::optional<QuestData>& quest = battleModel.QuestData()) {
        // The battle knows whether something dropped and the quest knows what it is, so an icon
        // needs both.
        if (battleModel.IsItemDropped() && quest->dropItem)
            AddReward(*quest->dropItem, false);
        if (battleModel.IsItem2Dropped() && quest->dropItem2)
            AddReward(*quest->dropItem2, false);
        if (battleModel.IsRareItemDropped() && quest->rareDropItem)
            AddReward(*quest->rareDropItem, true);
        // The missions come after the drops, so their first-clear rewards are added to the same
        // holder behind the dropped items.
        ShowMission(*mission1, quest->mission1, quest->IsMission1Cleared(), battleModel.IsMission1FirstCleared());
        ShowMission(*mission2, quest->mission2, quest->IsMission2Cleared(), battleModel.IsMission2FirstCleared());
    }
    Listen(AnimatorExtension::EndAsObservable(*animator, "ShowFirst"), [this] { currentStatus = Status::ShownFirst; });
    OnClick(proceedButton, Bound(&BattleResultWinUI::Proceed), proceedThrottleFrames);
}

void BattleResultWinUI::AddReward(const ItemData& item, bool isRare)
{
    // Without an icon from the template the reward is left out of the list, and the rest of the
    // panel carries on.
    if (const Ref<RewardItemIcon> icon = rewardItemIconTemplate.Instantiate(dropItemHolderTr))
        icon->SetUp(item, true, isRare);
}

void BattleResultWinUI::ShowMission(QuestMissionListElement& row, const QuestMissionData& mission, bool wasCleared,
                                    bool isFirstCleared)
{
    // A mission counts as cleared whether that happened before or in this battle, but just a first
    // clear adds its reward.
    row.SetUp(mission, wasCleared || isFirstCleared);
    if (isFirstCleared)
        AddReward(mission.rewardItem, false);
}

// A player who never waits needs four taps: end the first animation, start the second, end the
// second, leave. One who lets both animations run out needs two, since the listeners then advance
// the status.
void BattleResultWinUI::Proceed()
{
    switch (currentStatus) {
    case Status::ShowingFirst:
        animator->Play("ShowFirst", stateEnd);
        currentStatus = Status::ShownFirst;
        break;
    case Status::ShownFirst:
        // The tap that starts this animation also arranges for its end to set ShownSecond. A tap
        // in between jumps to the end and sets the same status itself.
        Listen(AnimatorExtension::PlayAsObservable(*animator, "ShowSecond"),
               [this] { currentStatus = Status::ShownSecond; });
        currentStatus = Status::ShowingSecond;
        break;
    case Status::ShowingSecond:
        animator->Play("ShowSecond", stateEnd);
        currentStatus = Status::ShownSecond;
        break;
    case Status::ShownSecond: SequenceManager::Instance().MoveToMainScene(); break;
    }
}

void BattleResultLoseUI::Describe(Fields<BattleResultLoseUI>& fields)
{
    fields.Require("proceedButton", &BattleResultLoseUI::proceedButton);
}

void BattleResultLoseUI::SetUp(Action /*onCompleted*/)
{
    OnClick(proceedButton, [] { SequenceManager::Instance().MoveToMainScene(); });
}

} // namespace Sorvanta
