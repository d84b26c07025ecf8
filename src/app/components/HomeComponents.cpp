/*
 * Registers the components of the boot, title and main scenes, the home screen and the quest
 * screens, as one step of RegisterComponents.
 */
#include "app/components/Components.h"

#include "outgame/home/HomeCharaIcon.h"
#include "outgame/home/HomeMessageController.h"
#include "outgame/home/HomeRewardManager.h"
#include "outgame/home/HomeScene.h"
#include "outgame/home/HomeStage.h"
#include "outgame/home/HomeUIScene.h"
#include "outgame/quest/QuestAreaScene.h"
#include "outgame/quest/QuestDetailPopup.h"
#include "outgame/quest/QuestListElements.h"
#include "outgame/quest/QuestScene.h"
#include "outgame/quest/QuestSkipResultPopup.h"
#include "outgame/quest/QuestSortiePopup.h"
#include "outgame/title/BootScene.h"
#include "outgame/title/MainScene.h"
#include "outgame/title/TitleScene.h"
#include "platform/scene/ComponentRegistry.h"

namespace Sorvanta {

void RegisterHomeComponents()
{
    // StartGame loads "Boot" unless told otherwise, so the boot component must be registered by
    // then. PrepareFirstScene also calls BootScene::CreateManagers directly when a development run
    // starts in another scene.
    ComponentRegistry::Add<BootScene>();
    ComponentRegistry::Add<TitleScene>();
    ComponentRegistry::Add<MainScene>();

    ComponentRegistry::Add<HomeScene>();
    ComponentRegistry::Add<HomeUIScene>();
    // HomeCameraController and HomePlayerCharaController have no headers of their own name above,
    // so they depend on another home header staying included.
    ComponentRegistry::Add<HomeCameraController>();
    ComponentRegistry::Add<HomePlayerCharaController>();
    ComponentRegistry::Add<HomeMessageController>();
    ComponentRegistry::Add<HomeRewardManager>();
    ComponentRegistry::Add<HomeCharaIcon>();

    ComponentRegistry::Add<QuestAreaScene>();
    ComponentRegistry::Add<QuestAreaListElement>();
    ComponentRegistry::Add<QuestScene>();
    ComponentRegistry::Add<QuestListElement>();
    ComponentRegistry::Add<QuestSortiePopup>();
    ComponentRegistry::Add<QuestDetailPopup>();
    ComponentRegistry::Add<QuestSkipResultPopup>();
}

} // namespace Sorvanta
