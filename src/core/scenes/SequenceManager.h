#pragma once

#include "core/base/SingletonComponent.h"
#include "core/scenes/SceneType.h"
#include "platform/streams/Task.h"

namespace Sorvanta {

class AdditiveBGScene;
class HomeScreen;
class SceneBase;

/// Moves between scenes behind the curtain, and keeps the history of the screens that were opened on top of home.
///
/// A move that is asked for during another is dropped. A scene that cannot be loaded is logged, and the move ends on
/// the nearest place that can be.
class SequenceManager : public SingletonComponent<SequenceManager> {
public:
    /// Makes it on first use.
    static SequenceManager& Instance() { return CreateInstance(); }

    /// Opens a screen in place of the present one and adds it to the history.
    void ChangeScene(SceneType sceneType);
    /// Reopens the previous screen, or returns home. These two do nothing while the history is empty.
    void Back();
    void BackToHome();

    // These three replace every scene, without ending the open screen, and leave the history alone.
    /// Enters the shell, on the screen that was open when it was left.
    void MoveToMainScene();
    void MoveToBattleScene();
    void MoveToTitleScene();

    /// For a battle that finds, as it starts, that it cannot run: shows an error and returns to the shell.
    /// The battle scene calls this in place of its `onCompleted` or `onInitialized`.
    void ReturnFromFailedBattle();

    bool IsInHomeScene() const { return sceneList.empty(); }
    bool HasSceneInList() const { return !sceneList.empty(); }
    SceneType CurrentSceneType() const { return sceneList.empty() ? SceneType::Home : sceneList.back(); }
    /// Oldest first; the last is the open screen, and home is never in it.
    const std::vector<SceneType>& SceneList() const { return sceneList; }

private:
    Task EnterScreen(SceneType sceneType);
    Task LeaveScreens(size_t count);
    Task EnterShell();
    Task EnterBattle();
    Task EnterTitle();

    Task PassLoadingScene();
    /// Shows the history's last screen, dropping those that cannot be loaded, or else home.
    Task ReopenLastScreen(bool updatesBackground);
    void StartScreen(const SceneHandle& scene, bool updatesBackground);
    Task ShowHome();
    void OpenCurtainOnHome();

    Task UnloadCurrentScene();
    Task LoadAdditiveBGScene();
    Task UnloadAdditiveBGScene();
    HomeScreen* Home() const;

    std::vector<SceneType> sceneList;
    // Scenes are held by handle, because an old copy of one can still be ending when the next is loaded.
    SceneHandle homeScene;
    SceneHandle additiveBGScene;
    SceneHandle currentScene;
};

} // namespace Sorvanta
