/*
 * These tests call `PlayerInfo` and `SettingInfo` directly on values of their own, without going
 * through the game's saved state. What depends on time is checked by moving the shared `Clock` by
 * hand between a start call and its query. What depends on the login table is checked after the
 * small tables are in place.
 */
#include "support/GameFixture.h"
#include "support/SmallTables.h"

#include <gmock/gmock.h>

namespace Sorvanta {
namespace {

class PlayerInfoTest : public GameFixture {
protected:
    PlayerInfo player;
};

TEST_F(PlayerInfoTest, CoolDownsLastUpToAndIncludingTheirDeadline)
{
    // Each row ties a start method to its own query and the wait it must give, so a deadline
    // stored in the wrong field fails its row.
    const std::tuple<void (PlayerInfo::*)(), bool (PlayerInfo::*)() const, Ticks> cases[] = {
        {&PlayerInfo::SetNextExchangeRefreshTime, &PlayerInfo::IsWithinNextExchangeRefreshTime, 15 * ticksPerMinute},
        {&PlayerInfo::UpdateBackupInfo, &PlayerInfo::IsWithinNextBackupTime, ticksPerDay},
        {&PlayerInfo::UpdateNextFreeGachaValidTime, &PlayerInfo::IsWithinNextFreeGachaTime, 6 * ticksPerHour},
        {&PlayerInfo::UpdateNextFreeSkipTicketValidTime, &PlayerInfo::IsWithinNextFreeSkipTicketTime,
         5 * ticksPerMinute},
        {&PlayerInfo::UpdateNextHomeRewardValidTime, &PlayerInfo::IsWithinNextHomeRewardTime, ticksPerHour},
    };
    for (const auto& [start, isWaiting, length] : cases) {
        EXPECT_FALSE((player.*isWaiting)());
        (player.*start)();
        // The deadline itself still counts as waiting: at exactly start + length the query is
        // true, and a single tick later it is false.
        Clock::Set(Clock::Now() + length);
        EXPECT_TRUE((player.*isWaiting)()) << length;
        Clock::Set(Clock::Now() + 1);
        EXPECT_FALSE((player.*isWaiting)()) << length;
    }
}

TEST_F(PlayerInfoTest, ALoginDayTurnsAtMidnightAndTheDaysGoRound)
{
    // With no access stored yet, the query reports no change.
    EXPECT_FALSE(player.IsHomeAccessDateChanged());
    Clock::Set(DateTime{2030, 4, 1, 0, 0}.ToTicks());
    player.UpdateLastHomeAccessedTime();
    Clock::Set(DateTime{2030, 4, 1, 23, 59}.ToTicks());
    EXPECT_FALSE(player.IsHomeAccessDateChanged());
    player.UpdateLastHomeAccessedTime();
    // 23:59 plus one minute is 00:00 on 2 April, so the date decides, not the time elapsed since
    // the last access.
    Clock::Set(Clock::Now() + ticksPerMinute);
    EXPECT_TRUE(player.IsHomeAccessDateChanged());

    UseTables(SmallTables());
    // The small tables make a cycle of three days; the fourth call goes back to 1, not to the
    // initial 0.
    for (const int day : {1, 2, 3, 1}) {
        player.IncrementCurrentLoginBonusNo();
        EXPECT_EQ(player.currentLoginBonusNo, day);
    }
}

TEST_F(PlayerInfoTest, TheTutorialOnlyMovesForwardThroughItsTwoSteps)
{
    // Asking for End at the outset must not make the prologue count as read.
    player.ProceedTutorialProgress(TutorialProgress::End);
    EXPECT_FALSE(player.IsTutorialPrologueRead());
    player.ProceedTutorialProgress(TutorialProgress::BattleHelpShown);
    player.ProceedTutorialProgress(TutorialProgress::PrologueRead);
    EXPECT_TRUE(player.IsTutorialBattleHelpShown());
}

TEST_F(PlayerInfoTest, TheAutoSellRarityGoesRoundThroughOff)
{
    SettingInfo settings;
    std::vector<int> rarities;
    // Six shifts are one more than a full lap: the fifth gives 0, which is off, and the sixth
    // begins again at 1.
    for (int i = 0; i < 6; ++i) {
        settings.ShiftSpellAutoDisposeRarity();
        rarities.push_back(settings.spellAutoDisposeRarity);
    }
    EXPECT_THAT(rarities, testing::ElementsAre(1, 2, 3, 4, 0, 1));
}

TEST_F(PlayerInfoTest, ACodeIsFixedOnlyOnceABackupHasBeenMade)
{
    player.GenerateBackupUserCodePassword();
    EXPECT_THAT(player.backupUserCode + " " + player.backupPassword, testing::MatchesRegex("[0-9]{10} [0-9]{6}"));
    EXPECT_FALSE(player.IsBackupUserCodeAndPasswordFixed());
    player.UpdateBackupInfo();
    EXPECT_TRUE(player.IsBackupUserCodeAndPasswordFixed());
}

TEST_F(PlayerInfoTest, NewOffersReplaceThoseOfTheirGroupOnly)
{
    player.SetExchangeableItemId(1, std::array{10, 11});
    player.SetExchangeableItemId(2, std::array{20});
    player.SetExchangeableItemId(1, std::array{12});
    // Items 10 and 11 go when group 1 is set again. The new entry is appended, so 12 stands after
    // group 2's item 20.
    EXPECT_EQ(player.exchangeableInfoList, (std::vector<PlayerInfo::ExchangeableInfo>{{2, 20}, {1, 12}}));
}

} // namespace
} // namespace Sorvanta
