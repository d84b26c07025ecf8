/*
 * Takes the battle from loading through its story into the loop of turns. LoadResources starts
 * four independent loads and reports back once each has set its flag. Initialize relies on the
 * loaded UI scene and connects views, cameras, buttons and messages, so it has to run before any
 * turn does. From StartBattle on, the completion of one turn clears the model's queues and starts
 * the next, while broker messages refresh the displays, step back a choice or announce the result.
 */
#include "battle/stage/flow/BattleScene.h"

#include "battle/rules/BattleDebugLogManager.h"
#include "battle/rules/BattleMessages.h"
#include "battle/rules/BattleModel.h"
#include "battle/stage/camerawork/BattleCameraController.h"
#include "battle/stage/camerawork/BattleCameraWorkManager.h"
#include "battle/stage/characters/BattleEnemyCharaController.h"
#include "battle/stage/characters/BattlePlayerCharaController.h"
#include "battle/stage/environment/EnvironmentManager.h"
#include "battle/stage/environment/FieldManager.h"
#include "battle/stage/flow/BattlePhaseExecutor.h"
#include "battle/stage/flow/BattleUIScene.h"
#include "battle/stage/ui/BattleUIChara.h"
#include "battle/stage/ui/BattleUIEffect.h"
#include "battle/stage/ui/BattleUIEnemy.h"
#include "battle/stage/ui/BattleWidgetParts.h"
#include "content/loading/ResourceLoadManager.h"
#include "core/audio/SoundManager.h"
#include "core/audio/VoiceManager.h"
#include "core/scenes/SequenceManager.h"
#include "core/state/GameManager.h"
#include "core/story/QuestScenarioInfo.h"
#include "core/story/ScenarioManager.h"
#include "core/ui/popups/OkCancelPopup.h"
#include "core/ui/popups/PopupManager.h"
#include "platform/base/Log.h"
#include "platform/data/Fields.h"
#include "platform/streams/MessageBroker.h"

namespace Sorvanta {
namespace {

BattleUIScene& UI()
{
    return *BattleUIScene::Instance();
}

// The model must be initialized before this, as each list is drawn from it. The party's ids serve
// three loaders.
void ListAssets(const BattleModel& model, ResourceLoadManager& loaders)
{
    const std::vector<int> charaIds = model.CharaIds();
    loaders.player3DModelLoader.SetResourceIdList(charaIds);
    loaders.battleCharaLoader.SetResourceIdList(charaIds);
    loaders.charaVoiceLoader.SetResourceIdList(charaIds);
    loaders.enemyLoader.SetResourceIdList(model.DistinctEnemyImageIds());
    loaders.cameraWorkLoader.SetResourceIdList(model.DistinctCameraWorkIds());
    loaders.battleEffectLoader.SetResourceIdList(model.DistinctEffectIds());
    loaders.supportCharaLoader.SetResourceIdList(model.DistinctSupportCharaIds());
}

// Callers return right after this without calling their completion callback, so the scene's start
// goes no further.
void GiveUp(std::string_view reason)
{
    Log::Error("The battle cannot start: {}", reason);
    SequenceManager::Instance().ReturnFromFailedBattle();
}

template <class Views>
void ShowStates(const Views& views, const BattleSideState& units)
{
    // Views and units are paired by slot. With three views and two units, the third view gets a
    // null unit for its particle effect and keeps its sick state as it was.
    for (size_t slot = 0; slot < views.size(); ++slot) {
        const BattleUnitState* unit = slot < units.size() ? &units[slot] : nullptr;
        views[slot]->UpdateParticleEffect(unit);
        if (unit)
            views[slot]->SetSick(unit->IsSick());
    }
}

void SkipCameraWork()
{
    // The button goes with the first press, so a second press cannot skip again until it is shown
    // anew.
    UI().SetSkipButtonActive(false);
    UI().EffectGroup().DestroyCutInUi();
    BattleCameraWorkManager::Instance()->SkipCameraWork();
}

void ConfirmRetreat()
{
    // Retreating goes straight to the main scene; nothing here settles the battle or plays a
    // result.
    const auto retreat = [] { SequenceManager::Instance().MoveToMainScene(); };
    PopupManager::Instance().Open<OkCancelPopup>()->SetUp(BattleText("確認"), BattleText("退却しますか？"),
                                                          BattleText("退却"), BattleText("バトル再開"), retreat, true);
}

} // namespace

void BattleScene::Describe(Fields<BattleScene>& fields)
{
    fields.Inherit<SceneBase>();
    fields.Require("cameraController", &BattleScene::cameraController);
    fields.Require("phaseExecutor", &BattleScene::phaseExecutor);
}

void BattleScene::OnCreate()
{
    // At once and not at the frame's end, so that no phase's timer fires on a stage that has gone.
    Own(Subscription::Of([] {
        // Asking for an existing instance avoids creating a model during teardown just to release
        // it.
        if (auto* model = ExistingSingleton<BattleModel>())
            model->Release();
    }));
}

void BattleScene::OnDestroy()
{
    VoiceManager::Instance().Release();
}

void BattleScene::LoadResources(Action onCompleted)
{
    mainCamera = BattleCameraWorkManager::Instance()->MainCamera();
    BattleModel& model = BattleModel::Instance();
    if (const Status built = model.Initialize(); !built)
        return GiveUp(built.Reason());

    ResourceLoadManager& loaders = ResourceLoadManager::Instance();
    ListAssets(model, loaders);
    // Own ties this load to the scene, which is why its callback may hold a plain this. The next
    // two calls keep no handle, so their callbacks are wrapped in Bound instead.
    Own(loaders.LoadForBattleAsDisposable([this] { isResourceLoaded = true; }));
    FieldManager::Instance()->SetBattleField(model.FieldId(), Bound([this] { isFieldLoaded = true; }));
    EnvironmentManager::Instance()->SetEnvironment(model.EnvironmentType(), Bound([this] { isSkyboxLoaded = true; }));
    LoadUIScene();
    // The loads may end in any order, so the flags are polled together and none of the callbacks
    // needs to know whether it is the last.
    Listen(When([this] { return IsAllResourceLoaded(); }), std::move(onCompleted));
}

void BattleScene::LoadUIScene()
{
    Own(Scenes::Load(std::string(NameOf(SceneType::BattleUI)), Scenes::Mode::Additive, [this](SceneHandle) {
        if (BattleUIScene::IsValid())
            UI().Initialize(mainCamera);
        // The flag is set even if the UI scene has no valid instance. Loading then still ends and
        // Initialize can report the failure, where otherwise the wait would never finish.
        isUISceneLoaded = true;
    }));
}

void BattleScene::Initialize(Action onInitialized)
{
    // Everything below reaches the UI through its instance, so this test has to come first.
    if (!BattleUIScene::IsValid())
        return GiveUp("its UI could not be loaded");
    Define::InitRandomSeed();
    const auto views = CameraFocusTrManager::Instance()->PlayerCharaControllers();
    for (const BattleLogicCharaData& chara : BattleModel::Instance().CharaDataList()) {
        // A member whose index lies beyond the stage's views is left without one; with three
        // views, index 3 is passed over.
        if (chara.index < std::ssize(views))
            views[chara.index]->Init(chara.id);
    }
    cameraController->Initialize();
    BattleCameraWorkManager::Instance()->Initialize();
    BindButtons();
    SubscribeToMessages();
    onInitialized();
}

void BattleScene::BindButtons()
{
    Listen(UI().OnSkipButtonClickedAsObservable(), [] { SkipCameraWork(); });
    Listen(UI().OnAutoButtonClickedAsObservable(), [] { BattleModel::Instance().SwitchAutoMode(); });
    Listen(UI().OnMenuButtonClickedAsObservable(), [] { ConfirmRetreat(); });
}

void BattleScene::SubscribeToMessages()
{
    using MessageBroker::Receive;
    Listen(Receive<BattleUIUpdateMessage>(), [](const BattleUIUpdateMessage& message) {
        UI().CharaGroup().UpdateAllFooterCharaStatusIcons(message.charaDataList, false);
        UI().EnemyGroup().UpdateAllEnemyStatuses(message.enemyDataList, false);
    });
    // The 3D views are refreshed by their own message, apart from the footer and the enemy
    // statuses, so playback can update either at its own moment.
    Listen(Receive<Battle3DUpdateMessage>(), [](const Battle3DUpdateMessage& message) {
        ShowStates(CameraFocusTrManager::Instance()->PlayerCharaControllers(), message.charaDataList);
        ShowStates(CameraFocusTrManager::Instance()->EnemyCharaControllers(), message.enemyDataList);
    });
    Listen(Receive<BattleBackCommandMessage>(), [this] { StepBack(); });
    Listen(Receive<BattleResultMessage>(), [this](const BattleResultMessage& message) { OnResult(message.isWin); });
}

void BattleScene::StepBack()
{
    BattleModel& model = BattleModel::Instance();
    // A request that arrives outside a member's choice is dropped, since going back then would
    // reopen choices while the turn is being resolved or played.
    if (!model.PhaseInfo().IsPlayerActionSelectPhase())
        return;
    model.PhaseInfo().BackToPrev(model.CharaDataList());
    // The phase that was left never completes; the earlier one is executed afresh and the chain
    // goes on from there, with the executor's final callback still in place.
    phaseExecutor->ExecuteCurrentPhase();
}

void BattleScene::OnResult(bool isWin)
{
    SoundManager::Instance().LoadAndPlayBgm(*this, isWin ? Define::BGM_WIN_ID : Define::BGM_LOSE_ID);
    UI().CharaGroup().HideFooterCharaStatusIcons();
    UI().SetAutoButtonActive(false);
    // The deciding turn never completes its last phase, so the log written after each turn in
    // StartTurn is not reached and has to be written here.
    BattleDebugLogManager::Instance().WriteScriptLog();
}

void BattleScene::OnAnimationEnd()
{
    BattleModel& model = BattleModel::Instance();
    // A story that has been read plays again only if the setting asks for it; a battle without a
    // valid story goes straight to the fight.
    const bool isStoryDue =
        model.IsStoryValid() && (!model.HasScnarioRead() || GameManager::Instance().SettingInfo().isAlwaysReadScenario);
    const auto story = isStoryDue ? QuestScenarioInfo::Instance().GetScenarioScriptById(model.StoryId()) : nullptr;
    // This covers both a story that is not due and an id for which no script is found, so a
    // missing script does not block the battle.
    if (!story)
        return StartBattle();
    const Action onRead = Bound([this] {
        // The story counts as read only once it has played to its callback, so leaving midway does
        // not mark it.
        BattleModel::Instance().SetScenarioRead();
        StartBattle();
    });
    ScenarioManager::Instance().Play(story, onRead);
}

// Reached either directly or after the story, so the battle music, the auto button and the footer
// icons hold off until the story is over.
void BattleScene::StartBattle()
{
    SoundManager::Instance().LoadAndPlayBgm(*this, BattleModel::Instance().QuestData()->Master()->battleBgmId);
    UI().SetAutoButtonActive(true);
    UI().CharaGroup().CreateFooterCharaStatusIcon();
    StartTurn();
}

void BattleScene::StartTurn()
{
    // This appends to the model's queue, so it relies on the queue being empty: at the first turn,
    // and afterwards through the clearing below.
    phaseExecutor->CreatePhaseList();
    // The callback runs inside the last phase's completion, and StartTurn nests within it. The
    // nesting ends as soon as a phase of the new turn waits for a banner, a timer or the player,
    // so the stack does not grow from turn to turn.
    phaseExecutor->StartPhaseExecution(Bound([this] {
        BattleModel::Instance().PhaseInfo().Clear();
        BattleModel::Instance().ScriptInfo().Clear();
        StartTurn();
        BattleDebugLogManager::Instance().WriteScriptLog();
    }));
}

} // namespace Sorvanta
