/*
 * Defines the rows of the quest area, quest and achievement tables, each as a Param struct inside
 * a struct that also carries the table's name and its vector of rows. Describe lists a row's
 * columns for the loader, which writes the cells into a default-made row. The tables refer to one
 * another by plain int ids that nothing here checks, so a lookup by such an id has to allow for a
 * missing row.
 */
#pragma once

#include "content/master/ContentCodes.h"
#include "core/define/Enumerations.h"
#include "platform/data/Describe.h"

#include <array>
#include <string>
#include <vector>

namespace Excel {

/// Quest areas. An area opens once the last quest of the area `triggerId` is cleared.
struct QuestManageMaster {
    // The initializers are also the meaning of a blank cell, because ReadRow skips empty cells and
    // leaves the field as it was. A blank number stays 0, a blank text stays empty and a blank
    // enum keeps its zero value.
    struct Param {
        int id = 0;
        std::string name{};
        CommonLibrary::QuestType questType{};
        CommonLibrary::DifficultyType difficulty{};
        std::string resourceName{};
        int prologueId = 0;
        int epilogueId = 0;
        int questId1 = 0;
        int questId2 = 0;
        int questId3 = 0;
        int questId4 = 0;
        int questId5 = 0;
        int questId6 = 0;
        int questId7 = 0;
        int questId8 = 0;
        int questId9 = 0;
        int questId10 = 0;
        int triggerId = 0;
        // Only exactly 1 counts as released in IsRowShown; 0, 2 or a blank cell hides the row
        // unless the development switch is on.
        int isReleased = 0;

        /// The ten slots; 0 or less is an empty one.
        std::array<int, 10> QuestIds() const;
        // Static because it describes the columns through member pointers, which fit any row, so
        // no row has to exist yet.
        static void Describe(Platform::Fields<Param>& fields);
    };

    // TablePath turns this into tables/QuestManageMaster.tsv, so renaming it means renaming the
    // asset.
    static constexpr std::string_view tableName = "QuestManageMaster";
    // Rows stay in file order, which decides the first match when an id occurs twice.
    std::vector<Param> param;
};

/// Quests with their drops, missions and waves. Drop rates are per mille.
struct QuestMaster {
    struct Param {
        int id = 0;
        std::string name{};
        int bossFlag = 0;
        std::string resourceName{};
        int fieldId = 0;
        Sorvanta::EnvironmentType environment{};
        int battleBgmId = 0;
        int storyId = 0;
        int lastTurn = 0;
        int dropItemId = 0;
        CommonLibrary::ItemType dropItemType{};
        int dropItemQuantity = 0;
        int dropItemId2 = 0;
        CommonLibrary::ItemType dropItemType2{};
        int dropItemQuantity2 = 0;
        // Per mille, so 250 is a chance of one in four and 1000 is certain.
        int dropItemRate2 = 0;
        int dropRareItemId = 0;
        CommonLibrary::ItemType dropRareItemType{};
        int dropRareItemQuantity = 0;
        int dropRareItemRate = 0;
        CommonLibrary::QuestMissionType missionId1{};
        int missionItemId1 = 0;
        CommonLibrary::ItemType missionItemType1{};
        int missionItemQuantity1 = 0;
        CommonLibrary::QuestMissionType missionId2{};
        int missionItemId2 = 0;
        CommonLibrary::ItemType missionItemType2{};
        int missionItemQuantity2 = 0;
        // WaveIds does not consult this count.
        int waveNum = 0;
        int npcid1 = 0;
        int npcid2 = 0;
        int npcid3 = 0;
        int npcid4 = 0;
        int npcid5 = 0;
        int npcid6 = 0;
        int npcid7 = 0;
        int npcid8 = 0;
        int npcid9 = 0;
        int npcid10 = 0;
        int isReleased = 0;

        /// The ten wave slots; 0 or less is an empty one.
        std::array<int, 10> WaveIds() const;
        static void Describe(Platform::Fields<Param>& fields);
    };

    static constexpr std::string_view tableName = "QuestMaster";
    std::vector<Param> param;
};

/// Achievements. `name` is the format of the title; `subCondition` is the subject of the condition.
struct AchievementMaster {
    struct Param {
        int id = 0;
        int triggerId = 0;
        CommonLibrary::AchievementConditionType achievementType{};
        int subCondition = 0;
        int requiredCount = 0;
        std::string name{};
        CommonLibrary::ItemType rewardItemType{};
        int rewardItemId = 0;
        int rewardItemQuantity = 0;
        int displayOrder = 0;
        int battleCharaId = 0;
        int isReleased = 0;

        static void Describe(Platform::Fields<Param>& fields);
    };

    static constexpr std::string_view tableName = "AchievementMaster";
    std::vector<Param> param;
};

} // namespace Excel
