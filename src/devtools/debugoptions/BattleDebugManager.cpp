/*
 * Lists the quest areas in one holder; a click on an area fills a second holder with its quests,
 * and a click on a quest starts its battle. Both lists use the same row template through AddRow
 * and differ in the note and the action they pass.
 */
#include "devtools/debugoptions/BattleDebugManager.h"

#include "battle/rules/BattleModel.h"
#include "content/master/MasterDataManager.h"
#include "content/records/QuestData.h"
#include "core/scenes/SequenceManager.h"
#include "platform/data/Fields.h"

namespace DebugTool {
namespace {

void Launch(int questId)
{
    // The scene change carries no quest id, so the battle model must have it beforehand.
    BattleModel::Instance().SetQuestInfo(questId);
    SequenceManager::Instance().MoveToBattleScene();
}

} // namespace

void BattleDebugManager::Describe(Fields<BattleDebugManager>& fields)
{
    fields.Require("questUiTemplate", &BattleDebugManager::questUiTemplate);
    fields.Require("questManageHolderTr", &BattleDebugManager::questManageHolderTr);
    fields.Require("questHolderTr", &BattleDebugManager::questHolderTr);
}

void BattleDebugManager::Start()
{
    for (const auto& area : MasterDataManager::Instance().QuestManageMaster()) {
        const std::string note = fmt::format("{} / {}", NameOf(area.questType), NameOf(area.difficulty));
        AddRow(questManageHolderTr, area.name, note, [this, id = area.id] { CreateQuestButtons(id); });
    }
}

void BattleDebugManager::CreateQuestButtons(int questManageId)
{
    const QuestAreaData area(questManageId);
    questHolderTr->DestroyChildren();
    for (const int questId : area.questIdList) {
        // An id without a master record gets no row. The handler keeps only the id, so it does not
        // depend on the record or on the area object, which is gone when this method returns.
        if (const auto* quest = QuestData(questId).Master())
            AddRow(questHolderTr, quest->name, fmt::format("No. {}", questId), [questId] { Launch(questId); });
    }
}

void BattleDebugManager::AddRow(const Ref<GameObject>& holder, std::string_view name, std::string_view note,
                                Action onClicked)
{
    const Ref<BattleDebugQuestUI> row = questUiTemplate.Instantiate(holder);
    row->SetUp(name, note);
    row->Listen(row->ButtonOnClickAsObservable(), std::move(onClicked));
}

} // namespace DebugTool
