#include "app/Launcher.h"

#include "app/Game.h"
#include "core/base/Namespaces.h"
#include "platform/Engine.h"
#include "platform/assets/AssetFiles.h"
#include "platform/audio/AudioDevice.h"
#include "platform/graphics/Bitmap.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/FileSystem.h"
#include "platform/system/Deployment.h"
#include "platform/system/Device.h"
#include "platform/system/Jobs.h"
#include "platform/window/Window.h"

namespace Sorvanta {
namespace {

Status Run(std::string firstScene, const Action& installMore)
{
    if (!Scenes::Exists(firstScene))
        return Fail("its assets are not in {}", AssetFiles::DefaultFolder());
    // Taken before the engine is made, and so held until the engine has finished its last save.
    const auto saveFolderLock = FolderLock::Acquire(Device::Current().dataFolder);
    if (!saveFolderLock)
        return saveFolderLock.Error();

    Engine engine;
    auto window = Window::Open(Deployment::Current().productTitle);
    if (!window)
        return window.Error();
    AudioDevice::Current().OpenSpeakers();

    InstallGame();
    Call(installMore);
    StartGame(std::move(firstScene));
    // Decoded in the background, after the first scene's loads, so that it holds up no frame.
    Jobs::Compute(
        Jobs::Lane::Assets, [] { return Bitmap::Decode(AssetFiles::Read("pictures/title/AppIcon.png").ValueOr("")); },
        [](const std::optional<Bitmap>& icon) {
            if (icon)
                Window::SetIcon(*icon);
        });
    window->Run(engine);
    return {};
}

} // namespace

int RunInWindow(std::string firstScene, const Action& installMore)
{
    const Status status = Run(std::move(firstScene), installMore);
    if (!status)
        fmt::print(stderr, "Sorvanta cannot start: {}\n", status.Reason());
    return status ? 0 : 1;
}

} // namespace Sorvanta
