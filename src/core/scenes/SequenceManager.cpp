/*
 * Turns a request for a scene into a sequence: close the curtain, swap scenes behind it, open it
 * again. The public moves pass a coroutine to FadeOut, and the coroutines end in StartScreen,
 * OpenCurtainOnHome or a plain FadeIn, falling back to an earlier screen, home or the title when a
 * load fails. sceneList is the history by type, while the handles hold the scenes themselves. Home
 * stays loaded beneath the screens with its UI hidden.
 */
#include "core/scenes/SequenceManager.h"

#include "core/scenes/AdditiveBGScene.h"
#include "core/scenes/MainModel.h"
#include "core/scenes/TransitionManager.h"
#include "core/ui/popups/OkPopup.h"
#include "platform/base/Log.h"

namespace Sorvanta {
namespace {

/// The head start of a screen's end over the next one's load.
constexpr int unloadWaitFrames = 5;
// This counts frames, not time: one second at 60 frames a second, two at 30.
constexpr int loadingSceneFrames = 60;

// The root is looked up by type, so one function finds a SceneBase, a HomeScreen or an
// AdditiveBGScene. A null handle gives null.
template <class Root = SceneBase>
Root* GetSceneBase(const SceneHandle& scene)
{
    return scene ? scene->GetComponentInChildren<Root>() : nullptr;
}

/// Gives the scene, or completes without a value when it cannot be loaded.
Stream<SceneHandle> LoadScene(SceneType sceneType, Scenes::Mode mode)
{
    return Stream<SceneHandle>([sceneType, mode](Observer<SceneHandle> out) {
        Scenes::Load(std::string(NameOf(sceneType)), mode, [out](const SceneHandle& scene) {
            if (scene)
                out.Next(scene);
            // Completing on failure too lets an awaiting coroutine go on, with an empty result.
            out.Complete();
        }).AddTo(out);
    });
}

/// The same for a scene that is to be started, and so must have a root component.
Stream<SceneHandle> LoadSceneWithRoot(SceneType sceneType, Scenes::Mode mode = Scenes::Mode::Additive)
{
    return LoadScene(sceneType, mode).Where([](const SceneHandle& scene) {
        if (GetSceneBase(scene))
            return true;
        Log::Error("The scene {} has no root component.", scene->name);
        // The scene is already loaded when it is turned down, so it must be unloaded here; the
        // caller sees the same empty result as for a failed load.
        Scenes::Unload(scene);
        return false;
    });
}

void UpdateHeader(const SceneBase& screen)
{
    MainModel::Instance().UpdateMainMenuInfo(screen.SceneName(), screen.mainMenuButtonsType, screen.subMenuButtonsType);
}

} // namespace

void SequenceManager::ChangeScene(SceneType sceneType)
{
    // This check must come before HideUI: FadeOut drops a call made during a transition, and home
    // would stay hidden with no screen opening over it.
    if (TransitionManager::IsOnTransition())
        return;
    if (IsInHomeScene() && Home())
        Home()->HideUI();
    TransitionManager::FadeOut(TransitionType::Loading, Bound([this, sceneType] { EnterScreen(sceneType); }));
}

void SequenceManager::Back()
{
    if (HasSceneInList())
        TransitionManager::FadeOut(TransitionType::Loading, Bound([this] { LeaveScreens(1); }));
}

void SequenceManager::BackToHome()
{
    if (HasSceneInList())
        TransitionManager::FadeOut(TransitionType::Loading, Bound([this] { LeaveScreens(sceneList.size()); }));
}

void SequenceManager::MoveToMainScene()
{
    TransitionManager::FadeOut(TransitionType::Chara, Bound(&SequenceManager::EnterShell));
}

void SequenceManager::MoveToBattleScene()
{
    TransitionManager::FadeOut(TransitionType::Chara, Bound(&SequenceManager::EnterBattle));
}

void SequenceManager::MoveToTitleScene()
{
    TransitionManager::FadeOut(TransitionType::Black, Bound(&SequenceManager::EnterTitle));
}

void SequenceManager::ReturnFromFailedBattle()
{
    // The popup outlives the scenes, and is there when the curtain opens.
    ShowErrorPopup("バトルを開始できませんでした。");
    // A battle that fails while it starts is still behind the closed curtain, where FadeOut would
    // drop MoveToMainScene, so the shell is entered directly.
    if (TransitionManager::IsOnTransition())
        EnterShell();
    else
        MoveToMainScene();
}

Task SequenceManager::EnterScreen(SceneType sceneType)
{
    co_await LoadAdditiveBGScene();
    co_await UnloadCurrentScene();
    // The history grows only after the load has succeeded. On failure its last entry is still the
    // screen just closed, and ReopenLastScreen brings that back, or home if there was none.
    if (const auto scene = co_await LoadSceneWithRoot(sceneType)) {
        sceneList.push_back(sceneType);
        StartScreen(*scene, true);
    } else {
        ReopenLastScreen(true);
    }
}

Task SequenceManager::LeaveScreens(size_t count)
{
    co_await UnloadCurrentScene();
    // The count must not exceed the history's size, or the subtraction wraps around. With three
    // screens, a count of 1 leaves two and reopens the second; a count of 3 leaves none and leads
    // home.
    sceneList.resize(sceneList.size() - count);
    ReopenLastScreen(true);
}

Task SequenceManager::EnterShell()
{
    co_await PassLoadingScene();
    const auto shell = co_await LoadScene(SceneType::Main, Scenes::Mode::Single);
    if (shell)
        homeScene = (co_await LoadSceneWithRoot(SceneType::Home)).value_or(nullptr);
    if (!shell || !homeScene) {
        EnterTitle();
        co_return;
    }

    const auto homePrepared = FromCallback([this](Action done) { GetSceneBase(homeScene)->StartScene(done); });
    co_await homePrepared;
    // With an empty history home is the destination. Otherwise home has been started all the same
    // and is hidden below, so that it lies ready under the reopened screen.
    if (IsInHomeScene()) {
        OpenCurtainOnHome();
        co_return;
    }
    co_await LoadAdditiveBGScene();
    if (Home())
        Home()->HideUI();
    ReopenLastScreen(false);
}

Task SequenceManager::EnterBattle()
{
    co_await PassLoadingScene();
    // The curtain opens from StartScene's callback. A battle that cannot run calls
    // ReturnFromFailedBattle instead of going on, and so never reaches this callback.
    if (const auto battle = co_await LoadSceneWithRoot(SceneType::Battle, Scenes::Mode::Single))
        GetSceneBase(*battle)->StartScene([] { TransitionManager::FadeIn(); });
    else
        ReturnFromFailedBattle();
}

Task SequenceManager::EnterTitle()
{
    // The title is not started through StartScene, so it is loaded without the test for a root
    // component.
    co_await LoadScene(SceneType::Title, Scenes::Mode::Single);
    TransitionManager::FadeIn();
}

Task SequenceManager::PassLoadingScene()
{
    co_await LoadScene(SceneType::Loading, Scenes::Mode::Single);
    co_await AfterFrames(loadingSceneFrames);
}

Task SequenceManager::ReopenLastScreen(bool updatesBackground)
{
    // An entry is popped only after its load has failed, since success returns. With a history of
    // Quest, CharaDeck and Enhance, where the last two fail, both are dropped and Quest opens.
    for (; HasSceneInList(); sceneList.pop_back()) {
        if (const auto scene = co_await LoadSceneWithRoot(sceneList.back())) {
            StartScreen(*scene, updatesBackground);
            co_return;
        }
    }
    ShowHome();
}

void SequenceManager::StartScreen(const SceneHandle& scene, bool updatesBackground)
{
    currentScene = scene;
    SceneBase& screen = *GetSceneBase(scene);
    // The header changes and the curtain opens only once the screen has loaded, initialised and
    // played "Show".
    screen.StartScene([&screen] {
        UpdateHeader(screen);
        TransitionManager::FadeIn();
    });

    auto* background = GetSceneBase<AdditiveBGScene>(additiveBGScene);
    if (!background || !updatesBackground)
        return;
    if (screen.additiveSubType == AdditiveSubType::Chara)
        background->ShowChara(screen.AdditiveSceneCharaId());
    else
        background->HideChara();
}

Task SequenceManager::ShowHome()
{
    // The background's end is awaited while the curtain is still shut. FadeIn then only starts the
    // opening, so ShowUI runs before OnSetForeground, which waits for the curtain to be open.
    co_await UnloadAdditiveBGScene();
    OpenCurtainOnHome();
    if (Home())
        Home()->ShowUI();
}

void SequenceManager::OpenCurtainOnHome()
{
    if (const SceneBase* home = GetSceneBase(homeScene))
        UpdateHeader(*home);
    TransitionManager::FadeIn(Bound([this] {
        if (Home())
            Home()->OnSetForeground();
    }));
}

Task SequenceManager::UnloadCurrentScene()
{
    // The handle is emptied before the wait, so a second call in the meantime cannot end the same
    // screen again.
    const SceneHandle scene = std::exchange(currentScene, nullptr);
    if (SceneBase* screen = GetSceneBase(scene)) {
        // Only a few frames are awaited, not the end itself: saving and "Hide" may outlast the
        // next scene's load. The callback therefore keeps its own copy of the handle, as
        // currentScene may by then name the new screen.
        screen->PlayEndAnimation([scene] { Scenes::Unload(scene); });
        co_await AfterFrames(unloadWaitFrames);
    }
}

Task SequenceManager::LoadAdditiveBGScene()
{
    if (additiveBGScene)
        co_return;
    // A background that fails to load does not stop the move. The handle stays empty, StartScreen
    // skips the background, and the next screen to be entered tries the load again.
    if (const auto scene = co_await LoadSceneWithRoot(SceneType::AdditiveBG)) {
        additiveBGScene = *scene;
        GetSceneBase(*scene)->StartScene();
    }
}

Task SequenceManager::UnloadAdditiveBGScene()
{
    if (SceneBase* background = GetSceneBase(additiveBGScene)) {
        const auto ended = FromCallback([background](Action done) { background->PlayEndAnimation(done); });
        co_await ended;
        Scenes::Unload(additiveBGScene);
    }
}

HomeScreen* SequenceManager::Home() const
{
    return GetSceneBase<HomeScreen>(homeScene);
}

} // namespace Sorvanta
