/*
 * Progress is recorded through the game and read back as open quests, area states and
 * achievements. The fixture first installs three story areas and five achievement rows whose ids,
 * triggers and counts the expectations rely on. Quest records decide which quests and areas open,
 * while the achievement checks compare a reported count with the rows, record what is met in the
 * game and pass it to `onAchieved`.
 */
#include "core/state/AchievementManager.h"
#include "support/GameFixture.h"
#include "support/SmallTables.h"

#include <gmock/gmock.h>

namespace Sorvanta {
namespace {

using testing::ElementsAre;

// Works for any record with a `Master()`, which must give a row for each one; the order of the
// records is kept.
template <class Record>
std::vector<int> IdsOf(const std::vector<Record>& records)
{
    std::vector<int> ids;
    for (const Record& record : records)
        ids.push_back(record.Master()->id);
    return ids;
}

class ProgressTest : public GameFixture {
protected:
    ProgressTest()
    {
        SmallTables tables;
        const auto addArea = [&](int id, DifficultyType difficulty, int triggerId) {
            // Area 1 gets quests 11, 12 and 13 in slots 1, 3 and 4. Slot 2 stays unset, so finding
            // the quest before 12 has to step over a gap.
            tables.questManageMaster.param.push_back({.id = id,
                                                      .questType = QuestType::Story,
                                                      .difficulty = difficulty,
                                                      .questId1 = id * 10 + 1,
                                                      .questId3 = id * 10 + 2,
                                                      .questId4 = id * 10 + 3,
                                                      .triggerId = triggerId,
                                                      .isReleased = 1});
        };
        addArea(1, DifficultyType::Easy, 0);
        addArea(2, DifficultyType::Easy, 1);
        addArea(3, DifficultyType::Hard, 0);
        for (const int id : {11, 12, 13})
            tables.questMaster.param.push_back({.id = id, .name = "Wood", .isReleased = 1});

        using enum AchievementConditionType;
        // Ids follow from the row count, giving 1 to 5 in the order of the calls below. The
        // returned reference points into a vector, so it must be used before the next row is
        // added.
        const auto addAchievement = [&](AchievementConditionType kind, int subject, int count,
                                        const char* name) -> auto&
        {
            auto& rows = tables.achievementMaster.param;
            rows.push_back({.id = static_cast<int>(rows.size()) + 1,
                            .achievementType = kind,
                            .subCondition = subject,
                            .requiredCount = count,
                            .name = name,
                            .isReleased = 1});
            return rows.back();
        };
        addAchievement(QuestTryCount, 0, 10, "{0} tries");
        addAchievement(QuestTryCount, 0, 50, "").triggerId = 1;
        // The required count packs two numbers: 120 is one revival times 100 plus level 20. Level
        // 19 with one revival gives 119 and falls short.
        addAchievement(BattleCharaLv, 2, 120, "{0} Lv{1} x{2}").battleCharaId = 2;
        addAchievement(QuestClear, 11, 0, "Clear {0}");
        addAchievement(BeatEnemy, 1001, 3, "{0}");
        UseTables(tables);
    }

    // Asks the game again at each call, so a test sees the effect of progress added since the last
    // one. Area 3 is Hard and stays out.
    static auto EasyAreas() { return Game().GetUnlockedQuestAreas(QuestType::Story, DifficultyType::Easy); }
};

TEST_F(ProgressTest, AQuestOpensWhenItOrTheOneBeforeIsCleared)
{
    // Clearing the unknown quest 99 leaves just the first quest open. Clearing 13 opens 13 itself
    // but not 12, because 11, the one before it, is not cleared.
    const std::pair<int, std::vector<int>> cases[] = {{99, {11}}, {11, {11, 12}}, {13, {11, 13}}};
    for (const auto& [cleared, open] : cases) {
        // Nothing was saved, so the restart drops the quest cleared in the previous case.
        Restart();
        Game().AddQuestProgressData(cleared, 1, false, false);
        EXPECT_EQ(IdsOf(Game().GetUnlockedQuests(1)), open);
    }
    EXPECT_TRUE(Game().GetUnlockedQuests(1).back().IsCleared());
    EXPECT_THAT(Game().GetUnlockedQuests(2), testing::IsEmpty()) << "its quests have no rows";
}

TEST_F(ProgressTest, AnAreaOpensWithTheLastQuestOfItsTriggerAndCompletesWithEveryMission)
{
    Game().AddQuestProgressData(11, 1, true, true);
    EXPECT_THAT(IdsOf(EasyAreas()), ElementsAre(1));
    EXPECT_FALSE(EasyAreas()[0].isCleared);

    // Quest 13 is the last of area 1: clearing it clears the area and opens area 2, whose trigger
    // is 1, even though 12 has not been played.
    Game().AddQuestProgressData(13, 1, true, true);
    EXPECT_THAT(IdsOf(EasyAreas()), ElementsAre(1, 2));
    EXPECT_TRUE(EasyAreas()[0].isCleared);
    EXPECT_FALSE(EasyAreas()[0].isCompleted);

    // The two missions of quest 12 are met in separate plays. The second play passes false for
    // mission 2, which must not erase the earlier success.
    Game().AddQuestProgressData(12, 1, false, true);
    EXPECT_FALSE(EasyAreas()[0].isCompleted);
    Game().AddQuestProgressData(12, 1, true, false);
    EXPECT_TRUE(EasyAreas()[0].isCompleted);
}

TEST_F(ProgressTest, TheHomeFieldFollowsTheFirstTenAreas)
{
    // Quest 121 belongs to area 12, outside the first ten, so the field stays at area 1.
    Game().AddQuestProgressData(121, 12, false, false);
    EXPECT_EQ(Game().QuestAreaIdForHomeField(), 1);
    // Area 3 is recorded before area 1 and still wins, so the highest area counts, not the latest
    // record.
    Game().AddQuestProgressData(31, 3, false, false);
    Game().AddQuestProgressData(11, 1, false, false);
    EXPECT_EQ(Game().QuestAreaIdForHomeField(), 3);
}

TEST_F(ProgressTest, EachListHoldsOneEntryForEachKey)
{
    // The second round repeats every key, so a list that appended without looking would hold two
    // entries.
    for (int i = 0; i < 2; ++i) {
        Game().IncrementAccumulateCount(AccumulateInfoType::QuestTry, 0);
        Game().AddScenarioReadData(1);
        Game().SetAchievementAchieved(1);
        // Adding INT32_MAX twice must stop at INT32_MAX instead of overflowing.
        Game().AddExchangedCountData(7, INT32_MAX);
        // A track is unlocked even with a quantity of 0, and adding it again still reports
        // success.
        EXPECT_EQ(Game().AddItem({ItemType::BGM, 4}, 0), AddItemResult::Success);
    }
    // Achievement 2 was never achieved, so taking its reward must not create an entry.
    Game().SetAchievementRewardObtained(2);
    EXPECT_THAT(Game().AccumulatedInfoList(), ElementsAre(AccumulatedInfo{AccumulateInfoType::QuestTry, 0, 2}));
    EXPECT_THAT(Game().ScenarioReadList(), ElementsAre(ScenarioReadData{1}));
    EXPECT_THAT(Game().AchievedInfoList(), ElementsAre(AchievedInfo{1, false}));
    EXPECT_THAT(Game().ExchangedCountDataList(), ElementsAre(ExchangedCountData{7, INT32_MAX}));
    EXPECT_THAT(Game().BgmUnlockedList(), ElementsAre(BgmUnlockedData{4}));
}

TEST_F(ProgressTest, EachAchievementIsReportedOnceByTheCheckThatMeetsIt)
{
    AchievementManager& achievements = AchievementManager::Instance();
    std::vector<std::vector<int>> reports;
    // Each call is kept as a group of its own, which lets the test see which achievements were
    // reported together.
    achievements.onAchieved = [&](const auto& met) { reports.push_back(IdsOf(met)); };

    // Each of these misses by one thing: 9 tries of 10, another character, level 19 of 20, another
    // quest, 2 defeats of 3.
    achievements.CheckQuestTry(9);
    achievements.CheckBattleCharaLv(1, 20, 1);
    achievements.CheckBattleCharaLv(2, 19, 1);
    achievements.CheckQuestClear(12);
    achievements.CheckBeatEnemy(1001, 2);
    EXPECT_THAT(reports, testing::IsEmpty());

    // The second round meets the same conditions but reports nothing, since the first has recorded
    // them as achieved.
    for (int i = 0; i < 2; ++i) {
        // 50 tries meet both 10 and 50, so 1 and 2 arrive in one report, although 2 is triggered
        // by 1 and that was not achieved before this call.
        achievements.CheckQuestTry(50);
        achievements.CheckBattleCharaLv(2, 20, 1);
        achievements.CheckQuestClear(11);
        achievements.CheckBeatEnemy(1001, 3);
    }
    EXPECT_EQ(reports, (std::vector<std::vector<int>>{{1, 2}, {3}, {4}, {5}}));
    EXPECT_THAT(Game().AchievedAchievementIds(), ElementsAre(1, 2, 3, 4, 5));
}

TEST_F(ProgressTest, AnAchievementIsOfferedFromItsTriggerUntilItsRewardIsTaken)
{
    AchievementManager& achievements = AchievementManager::Instance();
    // 2 is held back until 1 is achieved, and 3 until character 2 is owned.
    EXPECT_THAT(IdsOf(achievements.ValidAchievements()), ElementsAre(1, 4, 5));
    achievements.CheckQuestTry(10);
    Game().AddBattleChara(2, 3);
    EXPECT_THAT(IdsOf(achievements.ValidAchievements()), ElementsAre(1, 2, 3, 4, 5));
    EXPECT_TRUE(achievements.HasAchievedNotObtainedAchievement());

    // This copy is made before the reward is taken and yet reports it as obtained afterwards, so
    // the state is looked up at each question and not stored in the copy.
    const AchievementData shown = achievements.ValidAchievements()[0];
    Game().SetAchievementRewardObtained(1);
    EXPECT_TRUE(shown.IsObtained());
    EXPECT_FALSE(achievements.HasAchievedNotObtainedAchievement());
    // Taking the reward removes 1 from the list but leaves it achieved, so 2 stays on offer.
    EXPECT_THAT(IdsOf(achievements.ValidAchievements()), ElementsAre(2, 3, 4, 5));
}

TEST_F(ProgressTest, AnAchievementShowsItsSubjectAndCount)
{
    // For this kind the placeholder is left in the name as it stands.
    EXPECT_EQ(AchievementData(1).name, "{0} tries");
    EXPECT_EQ(AchievementData(3).name, "Chara2 Lv20 x1");
    EXPECT_EQ(AchievementData(4).name, "Clear Wood");
    EXPECT_EQ(AchievementData(5).name, "") << "its enemy has no row";

    EXPECT_EQ(AchievementData(3).CurrentCount(), 0);
    Game().AddBattleChara(2, 3);
    Game().FindOwnedBattleChara(2)->Revive();
    // The revived character is at level 1 with one revival: 1 × 100 + 1 = 101.
    EXPECT_EQ(AchievementData(3).CurrentCount(), 101);
}

} // namespace
} // namespace Sorvanta
