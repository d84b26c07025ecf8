/*
 * Shows the unlocked areas for the type and difficulty held by the quest model, and leads from a
 * tapped row to the quest scene. Both filter buttons change the model first and then rebuild the
 * list from it. Rows are added by a task, either one per frame or all in one go when a scroll
 * position has to be restored. That position is kept in the unsaved settings between visits.
 */
#include "outgame/quest/QuestAreaScene.h"

#include "content/master/QuestTables.h"
#include "content/records/QuestData.h"
#include "content/records/RowOrBlank.h"
#include "core/scenes/SequenceManager.h"
#include "core/state/GameManager.h"
#include "outgame/quest/QuestListElements.h"
#include "outgame/quest/QuestModel.h"
#include "platform/data/Fields.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"

namespace Sorvanta {
namespace {

constexpr int filterThrottleFrames = 10;

} // namespace

void QuestAreaScene::Describe(Fields<QuestAreaScene>& fields)
{
    fields.Inherit<SceneBase>();
    fields.Require("questTypeButton", &QuestAreaScene::questTypeButton);
    fields.Require("questTypeButtonText", &QuestAreaScene::questTypeButtonText);
    fields.Require("difficultyButton", &QuestAreaScene::difficultyButton);
    fields.Require("difficultyButtonText", &QuestAreaScene::difficultyButtonText);
    fields.Require("listElementHolderTr", &QuestAreaScene::listElementHolderTr);
    fields.Require("listElementTemplate", &QuestAreaScene::listElementTemplate);
    fields.Require("scrollRect", &QuestAreaScene::scrollRect);
    fields.Require("noDataObj", &QuestAreaScene::noDataObj);
}

void QuestAreaScene::Initialize(Action onInitialized)
{
    UpdateList();
    Listen(Clicks(questTypeButton, filterThrottleFrames), [this] {
        QuestModel::Instance().SwitchQuestType();
        UpdateList();
    });
    Listen(Clicks(difficultyButton, filterThrottleFrames), [this] {
        QuestModel::Instance().SwitchDifficulty();
        UpdateList();
    });
    // Does not wait for `listBuild`, so the scene can count as initialized while rows are still
    // being added.
    onInitialized();
}

void QuestAreaScene::OnSceneLeft()
{
    // Stored as the distance from the other end of the scale: a position of 0.75 is kept as 0.25,
    // and `AddRows` turns it back with 1 - 0.25. Both places must use the same conversion.
    GameManager::Instance().UnsavedSettingInfo().questAreaScrollPos = 1 - scrollRect->VerticalPosition();
}

void QuestAreaScene::UpdateList()
{
    const QuestType questType = QuestModel::Instance().SelectedQuestType();
    const DifficultyType difficulty = QuestModel::Instance().SelectedDifficultyType();
    questTypeButtonText->SetText(NameOf(questType));
    difficultyButtonText->SetText(NameOf(difficulty));

    std::vector<QuestAreaData> areas = GameManager::Instance().GetUnlockedQuestAreas(questType, difficulty);
    noDataObj->SetActive(areas.empty());
    // The old build has to stop before the rows are cleared. If it went on, it would add areas of
    // the former filter to the new list.
    listBuild.Dispose();
    listElementHolderTr->DestroyChildren();
    listBuild = AddRows(std::move(areas));
}

// Owns its areas, because the task can outlast the call to `UpdateList` that made them.
Task QuestAreaScene::AddRows(std::vector<QuestAreaData> areas)
{
    // A copy, so that the choice between gradual and immediate building stays the same across the
    // frames in between.
    const UnsavedSettingInfo remembered = GameManager::Instance().UnsavedSettingInfo();
    for (const QuestAreaData& area : areas) {
        AddRow(area);
        // A remembered position needs the whole list at once.
        if (!remembered.IsQuestAreaScrollPosSet())
            co_await AfterFrames(1);
    }
    if (remembered.IsQuestAreaScrollPosSet())
        scrollRect->SetVerticalPosition(1 - remembered.questAreaScrollPos);
}

void QuestAreaScene::AddRow(const QuestAreaData& area)
{
    const Ref<QuestAreaListElement> row = listElementTemplate.Instantiate(listElementHolderTr);
    row->SetUp(area);
    // Keeps only the id, since the area belongs to the task's list and may be gone when the row is
    // tapped. The id must be in the model before the scene changes, as the scene change itself
    // carries no area.
    row->Listen(row->OnButtonClickAsObservable(), [id = RowOrBlank(area.Master()).id] {
        QuestModel::Instance().SetSelectedQuestAreaId(id);
        SequenceManager::Instance().ChangeScene(SceneType::Quest);
    });
}

} // namespace Sorvanta
