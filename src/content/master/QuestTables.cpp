/*
 * Binds the column names of the quest area, quest and achievement tables to the fields of their
 * rows, and gathers numbered columns into arrays. The table reader compares a file's header with
 * these names by position, so the order of the Add calls is the column order of the file. Adding,
 * removing or moving a line here therefore needs the same change in the table file. The array
 * methods work on a row once it is filled and keep no state.
 */
#include "content/master/QuestTables.h"

#include "platform/data/Fields.h"

namespace Excel {

void QuestManageMaster::Param::Describe(Platform::Fields<Param>& fields)
{
    // The compiler does not check that the text and the member belong together. Pairing "questId1"
    // with questId2 would build, pass the header check and load the value into the wrong slot.
    fields.Add("id", &Param::id);
    fields.Add("name", &Param::name);
    fields.Add("questType", &Param::questType);
    fields.Add("difficulty", &Param::difficulty);
    fields.Add("resourceName", &Param::resourceName);
    fields.Add("prologueId", &Param::prologueId);
    fields.Add("epilogueId", &Param::epilogueId);
    fields.Add("questId1", &Param::questId1);
    fields.Add("questId2", &Param::questId2);
    fields.Add("questId3", &Param::questId3);
    fields.Add("questId4", &Param::questId4);
    fields.Add("questId5", &Param::questId5);
    fields.Add("questId6", &Param::questId6);
    fields.Add("questId7", &Param::questId7);
    fields.Add("questId8", &Param::questId8);
    fields.Add("questId9", &Param::questId9);
    fields.Add("questId10", &Param::questId10);
    fields.Add("triggerId", &Param::triggerId);
    fields.Add("isReleased", &Param::isReleased);
}

// Puts the ten separate columns into one array so that callers can loop over them. Empty slots
// keep their place: a row with only questId1 = 101 and questId3 = 103 gives 101, 0, 103 and seven
// more zeros, so callers must skip the gaps and not stop at the first one.
std::array<int, 10> QuestManageMaster::Param::QuestIds() const
{
    return {questId1, questId2, questId3, questId4, questId5, questId6, questId7, questId8, questId9, questId10};
}

void QuestMaster::Param::Describe(Platform::Fields<Param>& fields)
{
    fields.Add("id", &Param::id);
    fields.Add("name", &Param::name);
    fields.Add("bossFlag", &Param::bossFlag);
    fields.Add("resourceName", &Param::resourceName);
    fields.Add("fieldId", &Param::fieldId);
    fields.Add("environment", &Param::environment);
    fields.Add("battleBgmId", &Param::battleBgmId);
    fields.Add("storyId", &Param::storyId);
    fields.Add("lastTurn", &Param::lastTurn);
    // The first drop has no rate column, unlike the second and the rare one.
    fields.Add("dropItemId", &Param::dropItemId);
    fields.Add("dropItemType", &Param::dropItemType);
    fields.Add("dropItemQuantity", &Param::dropItemQuantity);
    fields.Add("dropItemId2", &Param::dropItemId2);
    fields.Add("dropItemType2", &Param::dropItemType2);
    fields.Add("dropItemQuantity2", &Param::dropItemQuantity2);
    fields.Add("dropItemRate2", &Param::dropItemRate2);
    fields.Add("dropRareItemId", &Param::dropRareItemId);
    fields.Add("dropRareItemType", &Param::dropRareItemType);
    fields.Add("dropRareItemQuantity", &Param::dropRareItemQuantity);
    fields.Add("dropRareItemRate", &Param::dropRareItemRate);
    // Each of the two missions brings its own reward as item id, type and quantity. The id comes
    // before the type here, and the header check depends on that order.
    fields.Add("missionId1", &Param::missionId1);
    fields.Add("missionItemId1", &Param::missionItemId1);
    fields.Add("missionItemType1", &Param::missionItemType1);
    fields.Add("missionItemQuantity1", &Param::missionItemQuantity1);
    fields.Add("missionId2", &Param::missionId2);
    fields.Add("missionItemId2", &Param::missionItemId2);
    fields.Add("missionItemType2", &Param::missionItemType2);
    fields.Add("missionItemQuantity2", &Param::missionItemQuantity2);
    fields.Add("waveNum", &Param::waveNum);
    fields.Add("npcid1", &Param::npcid1);
    fields.Add("npcid2", &Param::npcid2);
    fields.Add("npcid3", &Param::npcid3);
    fields.Add("npcid4", &Param::npcid4);
    fields.Add("npcid5", &Param::npcid5);
    fields.Add("npcid6", &Param::npcid6);
    fields.Add("npcid7", &Param::npcid7);
    fields.Add("npcid8", &Param::npcid8);
    fields.Add("npcid9", &Param::npcid9);
    fields.Add("npcid10", &Param::npcid10);
    fields.Add("isReleased", &Param::isReleased);
}

// The npcid columns hold wave ids, whatever their name says. The array has ten entries whatever
// waveNum is, and is a copy, so changing it leaves the row alone.
std::array<int, 10> QuestMaster::Param::WaveIds() const
{
    return {npcid1, npcid2, npcid3, npcid4, npcid5, npcid6, npcid7, npcid8, npcid9, npcid10};
}

void AchievementMaster::Param::Describe(Platform::Fields<Param>& fields)
{
    fields.Add("id", &Param::id);
    fields.Add("triggerId", &Param::triggerId);
    fields.Add("achievementType", &Param::achievementType);
    fields.Add("subCondition", &Param::subCondition);
    fields.Add("requiredCount", &Param::requiredCount);
    fields.Add("name", &Param::name);
    // Type and id are both needed to name the reward, since items are keyed by the two together.
    fields.Add("rewardItemType", &Param::rewardItemType);
    fields.Add("rewardItemId", &Param::rewardItemId);
    fields.Add("rewardItemQuantity", &Param::rewardItemQuantity);
    fields.Add("displayOrder", &Param::displayOrder);
    fields.Add("battleCharaId", &Param::battleCharaId);
    fields.Add("isReleased", &Param::isReleased);
}

} // namespace Excel
