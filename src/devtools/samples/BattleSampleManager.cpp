/*
 * Brings up the battle sample in stages and then switches between its modes. Start waits for the
 * game's initialized event, LoadResources hands the loaders their ids and starts the load, and the
 * end of the load runs Initialize. That sets the field and passes the shared focus group to the
 * managers that need it, before the first mode is chosen and the buttons are bound. From then on
 * each mode button goes through SetActive.
 */
#include "devtools/samples/BattleSampleManager.h"

#include "battle/stage/environment/FieldManager.h"
#include "content/loading/ResourceLoadManager.h"
#include "content/master/MasterDataManager.h"
#include "core/audio/SoundManager.h"
#include "core/scenes/TransitionManager.h"
#include "core/state/GameManager.h"
#include "core/ui/popups/PopupManager.h"
#include "devtools/prototype/BattleProtoCameraWorkController.h"
#include "devtools/samples/BattleProtoOptionPopup.h"
#include "devtools/samples/SampleScene.h"
#include "platform/data/Fields.h"

namespace Sample {
namespace {

constexpr int fieldId = 2;
constexpr float musicChangeSeconds = 0.5f;

// The result is a lazy view that copies no ids. It reads the rows while it is walked, so they must
// outlive it.
template <class Rows>
auto IdsOf(const Rows& rows)
{
    return rows | std::views::transform([](const auto& row) { return row.id; });
}

} // namespace

void BattleSampleManager::Describe(Fields<BattleSampleManager>& fields)
{
    fields.Require("motionCheckManager", &BattleSampleManager::motionCheckManager);
    fields.Require("environmentCheckManager", &BattleSampleManager::environmentCheckManager);
    fields.Require("battleProtoManager", &BattleSampleManager::battleProtoManager);
    fields.Require("focusTrObjectGroup", &BattleSampleManager::focusTrObjectGroup);
    fields.Require("motionCheckButton", &BattleSampleManager::motionCheckButton);
    fields.Require("environementCheckButton", &BattleSampleManager::environementCheckButton);
    fields.Require("battleProtoButton", &BattleSampleManager::battleProtoButton);
    fields.Require("homeProtoButton", &BattleSampleManager::homeProtoButton);
    fields.Require("optionButton", &BattleSampleManager::optionButton);
    fields.Require("bgm", &BattleSampleManager::bgm);
    fields.Add("modeMarkObjs", &BattleSampleManager::modeMarkObjs);
}

void BattleSampleManager::Start()
{
    // LoadResources reads master data and the loaders, so it hangs on this event instead of
    // running here.
    GameManager::Instance().InitializedEvent().Add(Bound(&BattleSampleManager::LoadResources));
}

void BattleSampleManager::OnDestroy()
{
    // Instance() is reached only while the manager is still valid, which it may no longer be
    // during shutdown.
    if (!ResourceLoadManager::IsValid())
        return;
    ResourceLoadManager& loaders = ResourceLoadManager::Instance();
    loaders.player3DModelLoader.Release();
    loaders.enemyLoader.Release();
    loaders.cameraWorkLoader.Release();
    loaders.battleEffectLoader.Release();
    loaders.supportCharaLoader.Release();
}

void BattleSampleManager::LoadResources()
{
    ResourceLoadManager& loaders = ResourceLoadManager::Instance();
    const MasterDataManager& masters = MasterDataManager::Instance();
    loaders.Initialize();
    // Ids 1 to 4 go to three loaders, so an id added to battleCharaIds is requested from all of
    // them.
    loaders.player3DModelLoader.SetResourceIdList(battleCharaIds);
    loaders.battleCharaLoader.SetResourceIdList(battleCharaIds);
    loaders.charaVoiceLoader.SetResourceIdList(battleCharaIds);
    loaders.enemyLoader.SetResourceIdList(enemyImageIds);
    loaders.cameraWorkLoader.SetResourceIdList(IdsOf(masters.CameraWorkResourceMaster().param));
    loaders.battleEffectLoader.SetResourceIdList(IdsOf(masters.BattleEffectResourceMaster().param));
    loaders.supportCharaLoader.SetResourceIdList(supportCharaIds);
    // This starts the load, so every id list has to be set by now.
    Own(loaders.LoadForBattleAsDisposable([this] { Initialize(); }));
}

void BattleSampleManager::Initialize()
{
    // The fade-in is the field's callback, so the screen is not uncovered before the field calls
    // back.
    FieldManager::Instance()->SetBattleField(fieldId, [] { TransitionManager::FadeIn(); });
    SoundManager::Instance().PlayBgm(bgm, 1, musicChangeSeconds);
    const bool isHighSpec = FitScreenToDevice();
    motionCheckManager->Initialize(focusTrObjectGroup);
    environmentCheckManager->Initialize(isHighSpec);
    battleProtoManager->Initialize(focusTrObjectGroup);
    SetActive(SampleMode::MotionCheck);
    BindButtons();
}

void BattleSampleManager::BindButtons()
{
    OnDialogClick(motionCheckButton, [this] {
        // The camera work is set up again at each press, before the mode is switched on, even if
        // that mode is already showing. The environment mode has no such step.
        motionCheckManager->InitializeCameraWork();
        SetActive(SampleMode::MotionCheck);
    });
    OnDialogClick(environementCheckButton, [this] { SetActive(SampleMode::EnvironmentCheck); });
    OnDialogClick(battleProtoButton, [this] {
        BattleProto::Director().InitializeCameraWork();
        SetActive(SampleMode::BattleProto);
    });
    OnClick(homeProtoButton, [] { MoveToSampleScene("HomeSample"); });
    // The focus group is handed over at each press, so a newly opened popup binds to the party
    // root of that moment.
    OnDialogClick(optionButton,
                  [this] { PopupManager::Instance().Open<BattleProtoOptionPopup>()->SetUp(focusTrObjectGroup); });
}

void BattleSampleManager::SetActive(SampleMode mode)
{
    motionCheckManager->SetActive(mode == SampleMode::MotionCheck);
    environmentCheckManager->SetActive(mode == SampleMode::EnvironmentCheck);
    battleProtoManager->SetActive(mode == SampleMode::BattleProto);
    // Marks are matched to modes by position: for BattleProto, which is 2, marks 0 and 1 go off
    // and mark 2 goes on. An empty list is fine, and then no mode is marked.
    for (int index = 0; const Ref<GameObject>& mark : modeMarkObjs)
        mark->SetActive(index++ == ToInt(mode));
}

} // namespace Sample
