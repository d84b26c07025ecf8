/*
 * Runs the prototype battle as a chain of turns. StartBattle stops what is running, fills the
 * model and calls StartTurn, which has the phase executor play a list of phases and calls itself
 * again when the list is done. StopBattle breaks the chain and clears the screen, and the back
 * message replays an earlier phase. Initialize must come first, because it hands the focus group
 * to the others and binds the buttons.
 */
#include "devtools/prototype/BattleProtoManager.h"

#include "battle/rules/BattleMessages.h"
#include "devtools/prototype/BattleProtoCameraWorkController.h"
#include "devtools/prototype/BattleProtoCharaControllers.h"
#include "devtools/prototype/BattleProtoUIManager.h"
#include "platform/data/Fields.h"
#include "platform/streams/MessageBroker.h"

namespace BattleProto {

void BattleProtoManager::Describe(Fields<BattleProtoManager>& fields)
{
    fields.Require("battleProtoObj", &BattleProtoManager::battleProtoObj);
    fields.Require("phaseExecutor", &BattleProtoManager::phaseExecutor);
    fields.Require("sampleCameraController", &BattleProtoManager::sampleCameraController);
    fields.Require("simpleCameraWorkExecutor", &BattleProtoManager::simpleCameraWorkExecutor);
}

void BattleProtoManager::Initialize(const CameraFocusTrObjectGroup& group)
{
    focusTrObjectGroup = group;
    UI().Initialize(group.PlayerTrs(), group.EnemyTrs());
    phaseExecutor->Initialize(group);
    simpleCameraWorkExecutor->Initialize(group);
    Director().Initialize(group);
    Listen(MessageBroker::Receive<BattleBackCommandMessage>(), [this] { StepBack(); });
    BindButtons();

    // The model outlives the scene, and no phase may go on waiting for a stage that has gone.
    Own(Subscription::Of([] {
        // The model may be gone before this runs, so it is looked up here and not reached through
        // the member.
        if (auto* survivor = ExistingSingleton<BattleProtoModel>())
            survivor->InitializePhaseAndScript();
    }));
}

void BattleProtoManager::BindButtons()
{
    using enum BattleProtoPlayType;
    Listen(UI().OnSkipButtonClickedAsObservable(), [] {
        UI().SetSkipButtonActive(false);
        UI().DestroyCutInUi();
        Director().SkipCameraWork();
    });
    Listen(UI().OnLoopBattleButtonClickedAsObservable(), [this] { StartBattle(Normal); });
    Listen(UI().OnBossBattleButtonClickedAsObservable(), [this] { StartBattle(BossBattle); });
    Listen(UI().OnWinBattleButtonClickedAsObservable(), [this] { StartBattle(WinBattle); });
    Listen(UI().OnLoseBattleButtonClickedAsObservable(), [this] { StartBattle(LoseBattle); });
}

void BattleProtoManager::SetActive(bool isActive)
{
    // Repeating the current state does nothing, so a second SetActive(true) does not restart the
    // battle.
    if (isActive == battleProtoObj->IsActive())
        return;
    battleProtoObj->SetActive(isActive);
    if (isActive)
        return StartBattle(BattleProtoPlayType::Normal);
    StopBattle();
    UI().DestroyPassingWidgets();
    ResetUnits();
    sampleCameraController->SetCameraAsAutoMoving();
}

void BattleProtoManager::StartBattle(BattleProtoPlayType playType)
{
    // Stopping first keeps two chains of turns from running side by side when a button is pressed
    // in mid-battle.
    StopBattle();
    model.Initialize(playType);
    UI().CreateFooterCharaStatusIcon();
    UI().CreateEnemyStatus();
    ResetUnits();
    StartTurn();
}

void BattleProtoManager::StartTurn()
{
    phaseExecutor->CreatePhaseList();
    sampleCameraController->SwitchFocusChara(Sample::SampleCameraController::CameraStatus::CameraWork);
    // The phase data is reset before the next list is built. A phase that never completes keeps
    // this callback from coming, and the turns end there.
    phaseExecutor->StartPhaseExecution(Bound([this] {
        model.InitializePhaseAndScript();
        Director().StartSimpleCameraWork(SimpleCameraWorkType::BattleIdle, 0);
        StartTurn();
    }));
}

void BattleProtoManager::StopBattle()
{
    // The phases stop first, so that none of them opens a menu or starts a camera work while the
    // rest is being cleared.
    phaseExecutor->Cancel();
    Director().Cancel();
    UI().HideCharaActionSelectUi();
    UI().HideSkillDetailMenu();
    UI().SetSkipButtonActive(false);
    UI().DestroyCutInUi();
    UI().SetControllable(false);
    UI().ClearResultUi();
}

void BattleProtoManager::ResetUnits()
{
    for (auto* enemy : ComponentsAt<BattleProtoEnemyCharaController>(focusTrObjectGroup.EnemyTrs()))
        enemy->Reload();
    // A party slot is empty for the frame in which its model is swapped, and then gives null here.
    for (auto* chara : ComponentsAt<PlayerChara3DModelController>(focusTrObjectGroup.PlayerTrs())) {
        if (chara)
            chara->PlayBattleIdleAnimation();
    }
}

void BattleProtoManager::StepBack()
{
    using enum BattleProtoPhaseType;
    // Without a current phase the optional is empty and differs from both values, so the message
    // is ignored.
    const std::optional<BattleProtoPhaseType> phase = model.CurrentPhaseType();
    if (phase != PlayerActionSelect && phase != PlayerActionTargetSelect)
        return;
    // Abandon ends the waits without completing, because a completion would move the chain
    // forward. The model then steps back before the executor runs whatever is current.
    model.CurrentPhaseCommand()->Abandon();
    UI().HideCharaActionSelectUi();
    model.BackToPrevPhase();
    phaseExecutor->ExecuteCurrentPhase();
}

} // namespace BattleProto
