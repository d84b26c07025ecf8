/*
 * Lists the unlocked quests of the area chosen in QuestModel and opens a sortie popup for the
 * quest whose row is clicked. Initialize starts the list and reports itself done without waiting
 * for its end, as UpdateList pauses a frame after each row. When the scene's animation has ended,
 * OnAnimationEnd decides whether to ask for a review.
 */
#include "outgame/quest/QuestScene.h"

#include "core/services/ReviewManager.h"
#include "core/state/GameManager.h"
#include "core/ui/ToastManager.h"
#include "core/ui/popups/PopupManager.h"
#include "outgame/quest/QuestListElements.h"
#include "outgame/quest/QuestModel.h"
#include "outgame/quest/QuestSortiePopup.h"
#include "platform/data/Fields.h"

namespace Sorvanta {

void QuestScene::Describe(Fields<QuestScene>& fields)
{
    fields.Inherit<SceneBase>();
    fields.Require("listElementHolderTr", &QuestScene::listElementHolderTr);
    fields.Require("listElementTemplate", &QuestScene::listElementTemplate);
}

void QuestScene::Initialize(Action onInitialized)
{
    UpdateList();
    onInitialized();
}

void QuestScene::OnAnimationEnd()
{
    GameManager& game = GameManager::Instance();
    if (game.PlayerInfo().isReviewRequested || !game.FindQuestProgress(Define::REQUEST_REVIEW_QUEST_ID))
        return;
    ReviewManager::Instance().ShowReviewPopup();
    // Set and saved as soon as the popup is asked for, whatever the answer.
    game.PlayerInfo().isReviewRequested = true;
    SaveWithToast();
}

Task QuestScene::UpdateList()
{
    listElementHolderTr->DestroyChildren();
    const auto quests = GameManager::Instance().GetUnlockedQuests(QuestModel::Instance().SelectedQuestAreaId());
    for (const QuestData& quest : quests) {
        const Ref<QuestListElement> row = listElementTemplate.Instantiate(listElementHolderTr);
        row->SetUp(quest);
        // The handler keeps its own copy, as the list ends with this coroutine.
        Listen(row->OnButtonClickAsObservable(),
               [quest] { PopupManager::Instance().Open<QuestSortiePopup>()->SetUp(quest); });
        co_await AfterFrames(1);
    }
}

} // namespace Sorvanta
