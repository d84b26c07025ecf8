/*
 * Checks the battle's interface on a quest that opens with three enemies: rings and spell names
 * built ahead of need, which taps count, sounds, help and the win panel. Most tests go through
 * EnterFirstChoice, which leaves slot 0 choosing, and then inspect live objects under
 * BattleUIScene or set the battle model directly, so no battle has to be fought to its end. Timing
 * matters throughout: some checks follow a tap at once, while others step a set number of frames
 * first.
 */
#include "battle/stage/flow/BattleUIScene.h"
#include "battle/stage/ui/BattleCharaActionCommand.h"
#include "battle/stage/ui/BattleCutIns.h"
#include "battle/stage/ui/BattleUICommon.h"
#include "core/audio/SoundManager.h"
#include "core/scenes/TransitionManager.h"
#include "platform/assets/Assets.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Ui.h"
#include "play/BattlePlayFixture.h"

namespace Sorvanta {
namespace {

/// It opens on three enemies.
constexpr int questId = 19;

class BattleUITest : public BattlePlayFixture {
protected:
    void EnterFirstChoice()
    {
        Shortcuts::SkipPrologue(game);
        // Clears the quests before this one ahead of entering it. Enter skips the prologue too,
        // but that would come after this line, hence the extra call above.
        Shortcuts::ClearQuestsUpTo(questId - 1);
        Enter(questId, 30);
        AwaitChoiceOf(0);
    }

    bool IsTargeted(int slot) const { return game.IsShown(fmt::format("EnemyStatus[{}]/Target", slot)); }

    /// How many command rings wait out of sight, and whether all of them have their items.
    static std::pair<int, bool> SpareRings()
    {
        const GameObject* holder = BattleUIScene::Instance()->Object().Find("SpareRing");
        // A missing holder gives {0, false}, while one that exists but is empty gives {0, true},
        // as the loop then finds no unfinished ring. The two cases stay distinct in the checks.
        if (!holder)
            return {0, false};
        bool isEachBuilt = true;
        for (const GameObject& ring : holder->Children())
            isEachBuilt = isEachBuilt && ring.GetComponent<BattleCharaActionCommand>()->IsBuiltAhead();
        return {holder->ChildCount(), isEachBuilt};
    }

    /// The spell names that wait out of sight, and the one that shows.
    static std::pair<std::vector<const GameObject*>, const GameObject*> SpellNames()
    {
        const GameObject& scene = BattleUIScene::Instance()->Object();
        std::vector<const GameObject*> spares;
        if (const GameObject* holder = scene.Find("SpareSpellNames")) {
            for (const GameObject& spare : holder->Children())
                spares.push_back(&spare);
        }
        const GameObject* shown = nullptr;
        // The waiting copies are inactive in the hierarchy, so they leave the earlier result as it
        // is. The result is null when no name shows.
        for (const SpellNameController* name : scene.GetComponentsInChildren<SpellNameController>())
            shown = name->Object().IsActiveInHierarchy() ? &name->Object() : shown;
        return {spares, shown};
    }
};

TEST_F(BattleUITest, EachRingOfATurnWaitsReadyAndTheSparesAreBuiltWhileTheSpellsPlay)
{
    using Spares = std::pair<int, bool>;
    EnterFirstChoice();
    // Three members choose in a turn: one ring is open for slot 0, and two wait for the others.
    EXPECT_EQ(SpareRings(), Spares(2, true));
    // Nothing is built while the party chooses, however long it takes.
    game.StepSeconds(5);
    EXPECT_EQ(SpareRings(), Spares(2, true));
    for (int slot = 0; slot < 3; ++slot) {
        AwaitChoiceOf(slot);
        game.Tap("CommandItem[0]");
    }
    // The third choice has used up the spares, but their holder is still there, hence 0 together
    // with true.
    EXPECT_EQ(SpareRings(), Spares(0, true));

    // By the next turn's first choice two spares wait again, so they were built between the turns.
    AwaitChoiceOf(0);
    EXPECT_EQ(SpareRings(), Spares(2, true));
}

TEST_F(BattleUITest, EachSpellNameShowsFromACopyMadeAheadAndAnotherIsMadeWhileItShows)
{
    EnterFirstChoice();
    const auto [spares, none] = SpellNames();
    ASSERT_EQ(spares.size(), 1);
    EXPECT_EQ(none, nullptr);
    for (int slot = 0; slot < 3; ++slot) {
        AwaitChoiceOf(slot);
        game.Tap("CommandItem[0]");
    }
    game.WaitUntil([] { return SpellNames().second != nullptr; }, "a spell name");
    // Compares addresses, so the name on screen has to be the very object that was waiting, not a
    // new copy of it.
    EXPECT_EQ(SpellNames().second, spares.front());
    // Three frames are enough for the replacement, which must be a different object from the one
    // that shows.
    game.Step(3);
    const auto [newSpares, shown] = SpellNames();
    ASSERT_EQ(newSpares.size(), 1);
    EXPECT_NE(newSpares.front(), shown);
}

TEST_F(BattleUITest, AClosingRingTakesNoSecondAction)
{
    EnterFirstChoice();
    game.Tap("CommandItem[0]");
    AwaitChoiceOf(1);
    // Both points are taken while the ring is open, so that the later taps can land there even
    // when the closing ring no longer offers its buttons by name.
    const Vector2 back = *game.Reach("MenuItem/Back");
    const Vector2 otherCard = *game.Reach("CommandItem[1]");
    const int chosen = Battle().CharaDataList()[1].DealedSpellCardList()[0].SpellCardId();
    ASSERT_TRUE(game.TryTap("CommandItem[0]"));
    game.TapAt(back);
    game.TapAt(otherCard);
    EXPECT_EQ(Battle().CharaSelectedSpellDict().at(Battle().CharaDataList()[1].id), chosen);
    // A back tap that got through would have returned the choice to slot 0, and a second card
    // would have replaced the spell compared above.
    EXPECT_EQ(Chooser(), 2);

    AwaitChoiceOf(2);
    game.Tap("CommandItem[0]");
    EXPECT_FALSE(game.IsShown("CommandRing"));
}

TEST_F(BattleUITest, TheChoiceSoundPlaysOnlyWhenTheGameChoosesOnAuto)
{
    const Asset<AudioClip> choiceSound = Assets::Load<AudioClip>("ui/CommandSelect");
    const auto isHeard = [&] {
        // Asks for the sources on each call, so that one added after the test began is heard as
        // well.
        const auto sources = SoundManager::Instance().Object().GetComponentsInChildren<AudioSource>();
        return std::ranges::any_of(
            sources, [&](const AudioSource* source) { return source->IsPlaying() && source->Clip() == choiceSound; });
    };
    EnterFirstChoice();
    // The ring that is open when auto mode starts still waits for a finger.
    game.Tap("Auto");
    ASSERT_TRUE(game.TryTap("CommandItem[0]"));
    // The card was chosen by finger although auto mode is on, so 30 frames of silence are
    // expected.
    for (int frame = 0; frame < 30; ++frame) {
        game.Step();
        EXPECT_FALSE(isHeard()) << "frame " << frame;
    }
    game.WaitUntil(isHeard, "the sound of a choice made on auto");
    // When the sound comes, the choice is past slot 0, so it belongs to a member for whom the game
    // chose.
    EXPECT_GE(Chooser(), 1);
}

TEST_F(BattleUITest, OnlyAnUncoveredTapOnALivingEnemyMovesTheTarget)
{
    EnterFirstChoice();
    // Holding the card opens its detail, which covers the enemies. The tap that follows closes the
    // detail and must not reach enemy 1 behind it.
    game.Hold("CommandItem[0]");
    game.Settle();
    Shortcuts::TapEnemy(game, 1);
    game.WaitUntilGone("SkillDetail");
    EXPECT_TRUE(IsTargeted(0));

    // The enemy is felled in the data alone, so the tap has to be refused on account of its hp.
    Battle().EnemyDataList()[2].hp = 0;
    Shortcuts::TapEnemy(game, 2);
    EXPECT_TRUE(IsTargeted(0));

    Shortcuts::TapEnemy(game, 1);
    EXPECT_TRUE(IsTargeted(1));
    EXPECT_FALSE(IsTargeted(0));
}

TEST_F(BattleUITest, TheHelpOpensByItselfOncePerSave)
{
    // Enters by the shortcut, because the fixture's Enter marks the help as already seen and the
    // popup would not open.
    Shortcuts::EnterBattle(game, questId);
    game.Tap("HelpPopup/Close");
    game.Restart();
    Shortcuts::EnterBattle(game, questId);
    AwaitChoiceOf(0);
    EXPECT_FALSE(game.IsShown("HelpPopup"));
    game.Tap("MenuItem/Help");
    EXPECT_TRUE(game.IsShown("HelpPopup"));
}

TEST_F(BattleUITest, TheWinPanelListsWhatWasWonAndFourQuickTapsLeaveIt)
{
    EnterFirstChoice();
    Battle().SetItemDropped(true, false, true);
    Battle().SetMissionFirstCleared(false, true);
    // The panel is opened straight from the flags set above, without a fight. It has to list three
    // icons, with the rare mark on the middle one.
    BattleUIScene::Instance()->CommonGroup().ShowResultWinUiAsDisposable({});
    const auto icons = game.FindAll("Drops/RewardItemIcon");
    ASSERT_EQ(icons.size(), 3u);
    for (std::size_t i = 0; i < icons.size(); ++i)
        EXPECT_EQ(icons[i]->Find("Rare")->IsActive(), i == 1) << i;

    for (int taps = 0; taps < 4; ++taps) {
        game.Step(6);
        // Checked before each tap, so zero to three taps must not leave the panel, and the fourth
        // must.
        EXPECT_FALSE(TransitionManager::IsOnTransition()) << taps;
        game.TapAt(Ui::ScreenRect(*game.Find("ResultWin/Next")).Center());
    }
    EXPECT_TRUE(TransitionManager::IsOnTransition());
}

TEST_F(BattleUITest, TheRetreatQuestionAndTheTurnCountSpeakThePlayersLanguage)
{
    struct Case {
        std::string language, question, stay, turns;
    };
    for (const Case& each : {Case{"ja", "退却しますか？", "バトル再開", "経過ターン：1"},
                             Case{"en", "Leave this battle?", "Resume", "Turns: 1"}}) {
        game.options.language = each.language;
        // The language is set before the restart, so each round plays in a fresh game. The panel
        // is opened during the first turn, which is why both languages report one turn.
        game.Restart();
        EnterFirstChoice();
        game.Tap("Retreat");
        EXPECT_EQ(game.TextOf("OkCancelPopup/Message"), each.question) << each.language;
        game.Tap(fmt::format("OkCancelPopup/'{}'", each.stay));
        BattleUIScene::Instance()->CommonGroup().ShowResultWinUiAsDisposable({});
        EXPECT_EQ(game.TextOf("ResultWin/Turns"), each.turns) << each.language;
    }
}

} // namespace

} // namespace Sorvanta
