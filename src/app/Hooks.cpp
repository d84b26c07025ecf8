/*
 * Fills the function slots of GameHooks, so that code which knows just GameHooks can reach popups,
 * ads, shader globals and sound. The lambdas capture nothing and look up their managers when
 * called, whereas the ad network and the camera work loader are set at once.
 */
#include "app/Hooks.h"

#include "battle/stage/camerawork/CameraWorkObject.h"
#include "content/loading/ResourceLoadManager.h"
#include "core/audio/SoundManager.h"
#include "core/localization/LocalizationManager.h"
#include "core/services/AdManager.h"
#include "core/services/HouseAdNetwork.h"
#include "core/state/GameHooks.h"
#include "core/ui/popups/OkPopup.h"
#include "core/ui/popups/PopupManager.h"
#include "platform/data/FieldReaders.h"
#include "platform/graphics/ShaderProperties.h"

namespace Sorvanta {

void InstallHooks()
{
    Singleton<AdNetworks>().primary = std::make_shared<HouseAdNetwork>();
    ResourceLoadManager::Instance().cameraWorkLoader.SetAssetType(AssetTypeOf<CameraWork::CameraWorkObject>());

    GameHooks& hooks = GameHooks::Instance();
    hooks.showNotice = [](std::string_view title, std::string_view message) {
        // The title is passed on as given, while the message goes through localization first.
        PopupManager::Instance().Open<OkPopup>()->SetUp(title, LocalizationManager::GetLocalizedMessage(message));
    };
    hooks.initializeAds = [](Action onMovieAdError, Action onMovieAdNotReady) {
        AdManager::Instance().Initialize({}, std::move(onMovieAdError), std::move(onMovieAdNotReady));
    };
    hooks.setShaderScreenRatio = [](float ratio) {
        ShaderGlobals().SetFloat("_global_ScreenRatio", ratio);
        ShaderGlobals().SetKeyword("APPLYASPECTRATIO", true);
    };
    // SoundManager is created in StartGame, which runs after the hooks are installed, so it has to
    // be looked up inside the lambda.
    hooks.onRestored = [] { SoundManager::Instance().ChangeBgmVolume(1); };
}

} // namespace Sorvanta
