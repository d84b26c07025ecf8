/*
 * Starts the title music and sends the player on. Start waits for GameManager's initialized event,
 * since EnterGame reads the player's data to choose between the main scene and the prologue.
 * StartTutorial plays an animation, then the story, then the tutorial battle, while a restore
 * leads straight to the main scene.
 */
#include "outgame/title/TitleScene.h"

#include "battle/rules/BattleModel.h"
#include "core/audio/SoundManager.h"
#include "core/base/AnimatorExtension.h"
#include "core/scenes/SequenceManager.h"
#include "core/services/cloud/RestorePopup.h"
#include "core/state/GameManager.h"
#include "core/story/QuestScenarioInfo.h"
#include "core/story/ScenarioManager.h"
#include "core/ui/UIComponentExtensions.h"
#include "core/ui/popups/PopupManager.h"
#include "platform/base/Log.h"
#include "platform/data/Fields.h"
#include "platform/ui/Button.h"

namespace Sorvanta {
namespace {

constexpr float startThrottleSeconds = 10;

void MoveToTutorialBattle()
{
    // The quest is set first, so that the battle scene finds it.
    BattleModel::Instance().SetQuestInfo(Define::TUTORIAL_QUEST_ID);
    SequenceManager::Instance().MoveToBattleScene();
}

} // namespace

void TitleScene::Describe(Fields<TitleScene>& fields)
{
    fields.Require("button", &TitleScene::button);
    fields.Require("tutorialStartAnimator", &TitleScene::tutorialStartAnimator);
    fields.Require("restoreButton", &TitleScene::restoreButton);
}

void TitleScene::Start()
{
    GameManager::Instance().InitializedEvent().Add(Bound(&TitleScene::Initialize));
}

void TitleScene::Initialize()
{
    SoundManager::Instance().LoadAndPlayBgm(*this, Define::BGM_TITLE_ID);
    Listen(UIComponentExtensions::OnClickAsObservableWithTime(*button, startThrottleSeconds), [this] { EnterGame(); });
    OnClick(restoreButton, [this] { OpenRestore(); });
}

void TitleScene::EnterGame()
{
    if (GameManager::Instance().PlayerInfo().IsTutorialPrologueRead())
        SequenceManager::Instance().MoveToMainScene();
    else
        StartTutorial();
}

Task TitleScene::StartTutorial()
{
    // Both buttons go dead, as a tap during the animation could start a second way out of the
    // title.
    button->SetInteractable(false);
    restoreButton->SetInteractable(false);
    GameManager& game = GameManager::Instance();
    // Saved before the prologue plays, so if the game is closed partway, the next start goes to
    // the main scene.
    game.PlayerInfo().ProceedTutorialProgress(TutorialProgress::PrologueRead);
    game.SaveData();

    co_await AnimatorExtension::PlayAsObservable(*tutorialStartAnimator, "Play");
    // Without a script the battle starts directly, rather than leave the player on a title whose
    // buttons are off.
    if (const auto prologue = QuestScenarioInfo::Instance().GetScenarioScriptById(Define::TUTORIAL_SCENARIO_ID)) {
        ScenarioManager::Instance().Play(prologue, Bound([] { MoveToTutorialBattle(); }));
    } else {
        Log::Error("The prologue, story {}, is not in the catalogue.", Define::TUTORIAL_SCENARIO_ID);
        MoveToTutorialBattle();
    }
}

void TitleScene::OpenRestore()
{
    PopupManager::Instance().Open<RestorePopup>()->SetUp([] {
        // Closes the popups before leaving, the restore popup among them.
        PopupManager::Instance().HideAll();
        SequenceManager::Instance().MoveToMainScene();
    });
}

} // namespace Sorvanta
