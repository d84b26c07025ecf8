/*
 * Registers the components behind the services that other screens lean on: resource loading,
 * sound, transitions, cameras, ads, backup and story scenes. RegisterComponents calls it before
 * InstallHooks, and both run before the first scene loads.
 */
#include "app/components/Components.h"

#include "content/loading/CommonResourceManager.h"
#include "content/loading/ResourceLoadManager.h"
#include "core/audio/ButtonSounds.h"
#include "core/audio/ObjectSounds.h"
#include "core/audio/SoundEffectManager.h"
#include "core/scenes/AdditiveBGScene.h"
#include "core/scenes/Destructors.h"
#include "core/scenes/LoadingScene.h"
#include "core/scenes/MainCameraManager.h"
#include "core/scenes/ScreenServices.h"
#include "core/scenes/SetCanvasBounds.h"
#include "core/scenes/TapEffectManager.h"
#include "core/scenes/TransitionManager.h"
#include "core/services/AdManager.h"
#include "core/services/HouseAdNetwork.h"
#include "core/services/cloud/BackupPopup.h"
#include "core/services/cloud/RestorePopup.h"
#include "core/story/ScenarioManager.h"
#include "platform/scene/ComponentRegistry.h"

namespace Sorvanta {

void RegisterServiceComponents()
{
    ComponentRegistry::Add<CommonResourceManager>();
    // InstallHooks reaches this manager through Instance() soon after this registration, to give
    // its cameraWorkLoader an asset type.
    ComponentRegistry::Add<ResourceLoadManager>();
    ComponentRegistry::Add<ButtonClickedSound, ButtonSe>();
    ComponentRegistry::Add<OnAwakeSound, ParticleSe, SoundHelper>();
    // SoundManager is not in this list, though the sound components are: StartGame creates it in
    // code, before the first scene.
    ComponentRegistry::Add<SoundEffectManager>();
    ComponentRegistry::Add<AdditiveBGScene>();
    ComponentRegistry::Add<AnimatorDestructor, ParticleDeactivator, ParticleDestructor>();
    ComponentRegistry::Add<LoadingScene>();
    ComponentRegistry::Add<MainCameraManager>();
    ComponentRegistry::Add<EventSystemManager, GraphicCast, LetterBoxManager>();
    ComponentRegistry::Add<SetCanvasBounds>();
    ComponentRegistry::Add<TapEffect, TapEffectManager>();
    ComponentRegistry::Add<TransitionManager>();
    ComponentRegistry::Add<AdManager, FooterBanner>();
    // HouseAdClip is the component here; HouseAdNetwork itself is a plain shared object that
    // InstallHooks makes and sets as the primary network.
    ComponentRegistry::Add<HouseAdClip>();
    ComponentRegistry::Add<BackupPopup, BackupResultPopup, RestorePopup>();
    ComponentRegistry::Add<ScenarioBGController, ScenarioCharaController, ScenarioFadeController, ScenarioManager,
                           ScenarioMessageController>();
}

} // namespace Sorvanta
