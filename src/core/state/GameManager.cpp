/*
 * Brings the game state up on first use and applies the settings that act on the device.
 * Initialize starts the ads, loads the save and sets frame rate and resolution from it. Popups,
 * ads and shaders are reached through GameHooks, so the hooks have to be set before the first call
 * of Instance.
 */
#include "core/state/GameManager.h"

#include "core/state/GameHooks.h"
#include "platform/flavour/Flavour.h"
#include "platform/system/Device.h"
#include "platform/system/Screen.h"

namespace CommonLibrary {
namespace {

constexpr int highFrameRate = 60;
constexpr int lowFrameRate = 30;
constexpr int highScreenWidth = 1125;
constexpr int lowScreenWidth = 750;

} // namespace

GameManager& GameManager::Instance()
{
    // It is registered before it initializes, for the records that it builds meanwhile ask for it.
    if (!IsValid())
        SingletonComponent::CreateInstance().Initialize();
    return *SingletonComponent::Instance();
}

void GameManager::Initialize()
{
    const GameHooks& hooks = GameHooks::Instance();
    isJapanese = Device::Current().IsJapanese();
    Call(
        hooks.initializeAds, [] { ShowError("動画広告の再生でエラーが発生しました"); },
        [] { ShowError("動画広告の準備ができていません。\n少し時間をおいてお試しください"); });
    // Must precede the two calls below, which read the loaded settings.
    LoadData();
    SetTargetFrameRate(state.settingInfo.isHighFrameRate);
    SetScreenResolution(state.settingInfo.isHighScreenResolution);
    if (IsDevelopmentBuild())
        Call(hooks.startDebugConsole);
}

void GameManager::Start()
{
    // Run is called every frame, so a callback added long after the start still gets its turn.
    Listen(EveryFrame(), [this] { initializedEvent.Run(); });
}

void GameManager::ShowError(std::string_view message)
{
    Call(GameHooks::Instance().showNotice, "エラー", message);
}

void GameManager::SetTargetFrameRate(bool isHigh)
{
    Screen::Current().targetFrameRate = isHigh ? highFrameRate : lowFrameRate;
}

void GameManager::SetScreenResolution(bool isHigh)
{
    Screen& screen = Screen::Current();
    const int width = isHigh ? highScreenWidth : lowScreenWidth;
    // A screen of 1500 by 3000 at the low setting gets a scale of 0.5 and becomes 750 by 1500.
    // Switching to high afterwards changes nothing, as 1125 is not below 750.
    if (width < screen.size.x) {
        const float scale = static_cast<float>(width) / static_cast<float>(screen.size.x);
        screen.size = {width, static_cast<int>(scale * static_cast<float>(screen.size.y))};
    }
    // Read after the resize, because cutting the height to a whole number can shift the ratio
    // slightly.
    Call(GameHooks::Instance().setShaderScreenRatio, screen.Aspect());
}

} // namespace CommonLibrary
