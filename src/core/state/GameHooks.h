#pragma once

#include "core/base/SingletonClass.h"
#include "platform/base/Action.h"

#include <string_view>

namespace CommonLibrary {

/// How the game state reaches the floors above it. The application sets these at launch; each may be left empty.
struct GameHooks : SingletonClass<GameHooks> {
    /// Opens a one-button popup.
    std::function<void(std::string_view title, std::string_view message)> showNotice;
    /// Starts the ad networks, with what to do when a video fails and when none is ready.
    std::function<void(Action onMovieAdError, Action onMovieAdNotReady)> initializeAds;
    /// Hands the picture's width over its height to the shaders.
    std::function<void(float ratio)> setShaderScreenRatio;
    /// Called in development builds only.
    Action startDebugConsole;
    /// A restore has replaced the whole state, the volumes included.
    Action onRestored;
};

} // namespace CommonLibrary
