/*
 * Loads, sets up and runs the home screen. LoadResources fills HomeModel and starts four loads,
 * each of which sets its own flag, and reports completion when all four flags are set. Initialize
 * relies on that order, since it takes the party's models and the UI scene from what was loaded.
 * When the screen comes to the front, OnSetForeground refreshes the badge and settles the login
 * bonus for the day.
 */
#include "outgame/home/HomeScene.h"

#include "battle/stage/environment/EnvironmentManager.h"
#include "battle/stage/environment/FieldManager.h"
#include "content/loading/ResourceLoadManager.h"
#include "content/master/MasterDataManager.h"
#include "core/audio/SoundEffectManager.h"
#include "core/scenes/SequenceManager.h"
#include "core/scenes/TransitionManager.h"
#include "core/state/AchievementManager.h"
#include "core/state/GameManager.h"
#include "core/ui/ToastManager.h"
#include "core/ui/items/GetItemPopup.h"
#include "core/ui/popups/PopupManager.h"
#include "outgame/home/HomeModel.h"
#include "outgame/home/HomeRewardManager.h"
#include "outgame/home/HomeStage.h"
#include "outgame/home/HomeUIScene.h"
#include "outgame/menu/AchievementPopup.h"
#include "outgame/menu/MenuPopup.h"
#include "platform/data/Fields.h"
#include "platform/graphics/Camera.h"

namespace Sorvanta {

void HomeScene::Describe(Fields<HomeScene>& fields)
{
    fields.Inherit<SceneBase>();
    fields.Require("cameraController", &HomeScene::cameraController);
    fields.Require("playerCharaControllers", &HomeScene::playerCharaControllers);
    fields.Require("homeRewardManager", &HomeScene::homeRewardManager);
    fields.Require("mainCamera", &HomeScene::mainCamera);
}

void HomeScene::ShowUI()
{
    // The buttons live in a scene of their own that is loaded separately, so there may be no
    // instance to show.
    if (const auto ui = HomeUIScene::Instance())
        ui->Show();
}

void HomeScene::HideUI()
{
    if (const auto ui = HomeUIScene::Instance())
        ui->Hide();
}

void HomeScene::OnSetForeground()
{
    if (const auto ui = HomeUIScene::Instance())
        ui->SetAchievementBadgeActive(AchievementManager::Instance().HasAchievedNotObtainedAchievement());
    DoLoginBonusProcess();
}

std::vector<Ref<GameObject>> HomeScene::PlayerCharaTrs() const
{
    // The places keep the order of the controllers, which TakePlaces relies on when it pairs them
    // with the field's places by index.
    std::vector<Ref<GameObject>> places;
    for (const auto& controller : playerCharaControllers)
        places.emplace_back(controller->Object());
    return places;
}

void HomeScene::LoadResources(Action onCompleted)
{
    HomeModel& model = HomeModel::Instance();
    // The model has to be filled first, because the loads below take their character ids, field id
    // and environment from it.
    model.Initialize();

    ResourceLoadManager& resources = ResourceLoadManager::Instance();
    resources.player3DModelLoader.SetResourceIdList(model.CharaIds());
    Own(resources.LoadForBattleAsDisposable([this] { isResourceLoaded = true; }));

    // The flag is set even when no field arrives, so that loading can still finish. The characters
    // then keep the places they had, and the camera is given no anchors.
    FieldManager::Instance()->SetHomeField(model.FieldId(), Bound([this](const Ref<HomeFieldController>& field) {
                                               if (field)
                                                   TakePlaces(*field);
                                               isFieldLoaded = true;
                                           }));
    EnvironmentManager::Instance()->SetEnvironment(model.EnvironmentType(), Bound([this] { isSkyboxLoaded = true; }));
    Own(Scenes::Load(std::string(NameOf(SceneType::HomeUI)), Scenes::Mode::Additive,
                     [this](const SceneHandle&) { isUISceneLoaded = true; }));

    // The loads may finish in any order, so the four flags are tested together instead of chaining
    // one load to the next.
    Listen(When([this] { return IsAllResourceLoaded(); }), std::move(onCompleted));
}

void HomeScene::TakePlaces(const HomeFieldController& field)
{
    const auto places = PlayerCharaTrs();
    // The shorter list sets the limit: with three controllers and four places on the field, the
    // first three places are used and the fourth stays empty.
    for (size_t i = 0; i < std::min(places.size(), field.charaTrs.size()); ++i) {
        places[i]->SetPosition(field.charaTrs[i]->Position());
        places[i]->SetRotation(field.charaTrs[i]->Rotation());
    }
    cameraController->Initialize(field.cameraPosTr, field.cameraAimTr);
}

void HomeScene::Initialize(Action onInitialized)
{
    if (HomeUIScene::IsValid())
        SetUpUI();
    const std::vector<int> charaIds = HomeModel::Instance().CharaIds();
    // A party of two with three controllers leaves the third one without a model, and members
    // beyond the last controller are not shown. Init fetches a loaded model, so this cannot run
    // before LoadResources has finished.
    for (size_t i = 0; i < std::min(charaIds.size(), playerCharaControllers.size()); ++i)
        playerCharaControllers[i]->Init(charaIds[i]);
    homeRewardManager->Initialize();
    // The field is the dearest thing to draw outside battle, and another screen's background hides all of it.
    Watch([] { return SequenceManager::Instance().IsInHomeScene() || TransitionManager::IsOnTransition(); },
          [this](bool mayBeSeen) { mainCamera->SetEnabled(mayBeSeen); });
    onInitialized();
}

void HomeScene::SetUpUI()
{
    HomeUIScene& ui = *HomeUIScene::Instance();
    ui.Initialize(mainCamera);

    // Each handler holds its own copy of the screen type, so it stays valid after this method has
    // returned.
    const auto opens = [](SceneType screen) { return [screen] { SequenceManager::Instance().ChangeScene(screen); }; };
    Listen(ui.OnEnhanceButtonClickAsObservable(), opens(SceneType::EnhanceList));
    Listen(ui.OnQuestButtonClickAsObservable(), opens(SceneType::QuestArea));
    Listen(ui.OnDeckButtonClickAsObservable(), opens(SceneType::CharaDeck));
    Listen(ui.OnGachaButtonClickAsObservable(), opens(SceneType::Gacha));
    Listen(ui.OnExchangeButtonClickAsObservable(), opens(SceneType::Exchange));
    Listen(ui.OnAchievementButtonClickAsObservable(),
           [] { PopupManager::Instance().Open<AchievementPopup>()->SetUp(); });
    Listen(ui.OnMenuButtonClickAsObservable(), [] { PopupManager::Instance().Open<MenuPopup>()->SetUp(); });
}

void HomeScene::DoLoginBonusProcess()
{
    GameManager& game = GameManager::Instance();
    PlayerInfo& player = game.PlayerInfo();
    const auto& days = MasterDataManager::Instance().LoginBonusMaster();
    // This must be worked out before the next statement replaces the stored access time, or the
    // change of date could no longer be seen.
    const bool isBonusDue = player.IsHomeAccessDateChanged() && !days.empty();
    player.UpdateLastHomeAccessedTime();
    // The new access time is saved even when no bonus is due. With an empty bonus table the bonus
    // number does not move.
    if (!isBonusDue)
        return game.SaveData();

    player.IncrementCurrentLoginBonusNo();
    // The bonus number counts from 1 and the rows from 0, so bonus 3 reads days[2]. The number
    // must lie between 1 and the number of rows.
    const auto& day = days[static_cast<size_t>(player.currentLoginBonusNo - 1)];
    const ItemData reward(day.rewardItemType, day.rewardItemId, day.rewardQuantity);
    game.AddItem(reward, reward.quantity);
    // The reward is already added, so this save includes it. The callback keeps its own copy of
    // the reward, because it may run after this method has returned.
    SaveWithToast([reward] {
        PopupManager::Instance().Open<GetItemPopup>()->SetUp("ログインボーナス", reward);
        SoundEffectManager::Instance().PlayDetailedButtonSound();
    });
}

} // namespace Sorvanta
