// Whole battles, from the first ring to the save.

#include "platform/graphics/Camera.h"
#include "play/BattlePlayFixture.h"

namespace Sorvanta {
namespace {

class BattlePlayTest : public BattlePlayFixture {
protected:
    static int Tries() { return State().GetAccumulatedCount(AccumulateInfoType::QuestTry, 0); }
    static int Stock(const ItemData& item) { return State().GetOwnedItemQuantity(item.type, item.id); }
    static BattleLogicCharaData& Leader() { return Battle().CharaDataList()[0]; }

    /// The place of the first such card in the chooser's hand, or else the first place.
    static int PlaceOf(const std::function<bool(const BattleLogicSpellData&)>& isWanted)
    {
        const auto& hand = Battle().CharaDataList()[Chooser()].DealedSpellCardList();
        // With no match, find_if returns the end, whose distance equals the hand's size, and the
        // modulo turns that into 0. In a hand of four, a match at 2 gives 2, and no match gives 4
        // % 4 = 0. The hand must not be empty, and someone must be choosing, since Chooser() is
        // used as an index and is -1 otherwise.
        return static_cast<int>((std::ranges::find_if(hand, isWanted) - hand.begin()) % hand.size());
    }

    void TapCard(int place) { game.Tap(fmt::format("CommandItem[{}]", place)); }

    void TapEnemy(int slot)
    {
        // Aims 0.8 above the slot's position, then converts that point for the main camera, so the
        // tap depends on where the camera stands at this moment.
        const Vector3 chest = Slots().FocusTrObjectGroup().GetTr(false, true, slot)->Position() + Vector3(0, 0.8f, 0);
        game.TapAt(Camera::Main()->WorldToScreenPoint(chest));
    }

    /// Casts an attack, where the hand holds one, for every member in turn.
    void FightByHand()
    {
        const auto isOver = [&] { return game.IsShown("ResultWin") || game.IsShown("ResultLose"); };
        for (;;) {
            // Waits for either outcome, because after the last blow no further choice comes and
            // waiting for a choice alone would run out.
            game.WaitUntil([&] { return Chooser() >= 0 || isOver(); }, "a choice or the result");
            if (isOver())
                return;
            AwaitChoiceOf(Chooser());
            TapCard(PlaceOf(&BattleLogicSpellData::IsAttackSpell));
        }
    }

    /// Leaves the win panel, restarts, and checks that the save holds what the battle earned and no more.
    void ExpectWinSaved(int questId)
    {
        game.WaitFor("ResultWin", battleFrameLimit);
        // Drops, survivors and turns are read while the battle model still describes this battle;
        // after the restart the save is compared with these values.
        const QuestData quest(questId);
        const bool second = Battle().IsItem2Dropped();
        const bool rare = Battle().IsRareItemDropped();
        // A first clear is met by any win. Types other than AllAlive are read as a turn limit
        // given by their own number: a type whose value is 5 is met in 5 turns and missed in 6.
        const auto isMet = [](const QuestMissionData& mission) {
            return mission.missionType == QuestMissionType::FirstClear ||
                   (mission.missionType == QuestMissionType::AllAlive
                        ? Battle().IsCharaAllAlive()
                        : Battle().TotalTurn() <= ToInt(mission.missionType));
        };
        const QuestProgressData progress{questId, 1, isMet(quest.mission1), isMet(quest.mission2)};
        std::map<int, int> earned;
        for (const auto& [item, isEarned] : {std::pair{quest.dropItem, true},
                                             {quest.dropItem2, second},
                                             {quest.rareDropItem, rare},
                                             {quest.mission1.rewardItem, progress.isMission1Cleared},
                                             {quest.mission2.rewardItem, progress.isMission2Cleared}}) {
            // An item that was not earned adds 0, which still enters its type, so the save is
            // checked for not holding it. Rewards of the same type add up: 2 and 3 are expected as
            // 5. Spell cards are left out of this sum.
            if (item && !item->IsSpellcardItem())
                earned[item->TypeId()] += isEarned ? item->quantity : 0;
        }

        LeaveThrough("ResultWin");
        RestartToHome();
        EXPECT_EQ(Tries(), 1);
        EXPECT_THAT(State().QuestProgressList(), testing::ElementsAre(progress));
        // Without an entry the loop below would pass without checking anything.
        ASSERT_FALSE(earned.empty());
        for (const auto& [typeId, quantity] : earned)
            EXPECT_EQ(Stock(ItemData::FromTypeId(typeId)), quantity) << typeId;
    }

    // The number of tries is passed in because a lost battle counts as one, while a retreat from
    // the first choice counts as none.
    void ExpectNothingEarned(int tries)
    {
        RestartToHome();
        EXPECT_EQ(Tries(), tries);
        EXPECT_TRUE(State().QuestProgressList().empty());
        EXPECT_TRUE(State().OwnedItemList().empty());
    }
};

TEST_F(BattlePlayTest, WonByHand)
{
    Enter(2, 10);
    AwaitChoiceOf(0);
    // One point short of the maximum, so that the leader can awaken during the coming turn; the
    // next turn asserts that it did.
    Leader().awakingPoint = Define::AWAKING_MAX_POINT - 1;
    // The assignment runs from right to left: maxHp grows sixfold and hp takes the result, so a
    // maximum of 100 leaves both at 600.
    for (BattleLogicEnemyData& enemy : Battle().EnemyDataList())
        enemy.hp = enemy.maxHp *= 6;

    // A look at a card chooses nothing, and a respell uses one up.
    game.Hold("CommandItem[1]", 40);
    game.WaitFor(fmt::format("SkillDetail/'{}'", Leader().DealedSpellCardList()[1].SpellCardName()));
    game.Tap("SkillDetail/Close");
    game.Tap("CommandRing/Respell");
    AwaitChoiceOf(0);
    EXPECT_EQ(Leader().restRespellCount, Leader().maxRespellCount - 1);

    // The choice made after a step back is the one that counts.
    const int plain =
        PlaceOf([](const BattleLogicSpellData& card) { return !card.HasFailureWhenAwakingPointIsShort(); });
    // Picks a neighbour of the plain card, wrapping from place 3 to 0, so that the choice taken
    // back differs in place from the final one.
    TapCard((plain + 1) % 4);
    AwaitChoiceOf(1);
    game.Tap("MenuItem/Back");
    AwaitChoiceOf(0);
    // The target comes before the card, because choosing the card ends this member's turn to
    // choose.
    TapEnemy(1);
    TapCard(plain);
    EXPECT_EQ(Battle().CharaSelectedSpellDict().at(Leader().id), Leader().DealedSpellCardList()[plain].SpellCardId());
    EXPECT_EQ(Battle().CharaSelectedTargetDict().at(Leader().id), 1);
    AwaitChoiceOf(1);
    TapCard(0);

    AwaitChoiceOf(0);
    ASSERT_TRUE(Leader().IsAwaking());
    ASSERT_TRUE(Leader().DealedSpellCardList()[3].IsAwakingExSpell());
    // The cut scene is recognised by a change of the main camera's culling mask, so the usual
    // value is stored before the card that starts it is chosen.
    const int usualLayers = Camera::Main()->cullingMask;
    TapCard(3);
    AwaitChoiceOf(1);
    TapCard(0);
    game.WaitUntil([&] { return Camera::Main()->cullingMask != usualLayers; }, "the cut scene");
    game.Tap("Skip");
    game.WaitUntil([&] { return Camera::Main()->cullingMask == usualLayers; }, "the cut scene to close", 60);
    EXPECT_EQ(Leader().awakingPoint, 0);
    // Every part of the leader's figure must be back on the default layer after the skip, or the
    // usual mask might not draw it.
    for (const GameObject* part : Slots().FocusTrObjectGroup().PlayerTrs()[0]->Descendants())
        EXPECT_EQ(part->layer, Layer::Default) << part->Path();

    FightByHand();
    ExpectWinSaved(2);
}

TEST_F(BattlePlayTest, WonOnAuto)
{
    Enter(5, 30);
    game.Tap("Auto");
    ExpectWinSaved(5);
}

TEST_F(BattlePlayTest, Lost)
{
    Enter(40, 1);
    game.Tap("Auto");
    LeaveThrough("ResultLose");
    // Checked before the restart below: leaving the battle does not switch auto mode off.
    EXPECT_TRUE(Battle().IsAutoBattleMode());
    ExpectNothingEarned(1);
}

TEST_F(BattlePlayTest, Retreated)
{
    Enter(2, 10);
    game.Tap("Retreat");
    game.Tap("OkCancelPopup/'バトル再開'");
    EXPECT_EQ(Chooser(), 0);
    game.Tap("Retreat");
    game.Tap("OkCancelPopup/Ok");
    game.WaitFor("ToQuest");
    // Leaving has to clear the model's quest, and this is read before the restart could hide a
    // leftover.
    EXPECT_FALSE(Battle().QuestData());
    ExpectNothingEarned(0);
}

} // namespace
} // namespace Sorvanta
