#pragma once

// For the sources of platform/graphics and platform/window only.

#include "platform/base/Result.h"
#include "platform/graphics/Gpu.h"

#include <GLES3/gl3.h>

struct SDL_Window;

namespace Platform {

/// The process's one OpenGL ES context. It outlives the singletons, so whatever they hold can always be freed.
class GlContext {
public:
    /// Makes the context, and the window that it draws to.
    static Status Open(const std::string& title, Vector2Int size, bool isVisible);
    /// The context, made without a display if there is none yet. Stops the process when no driver can be started.
    static GlContext& Current();
    static bool Exists();

    SDL_Window* window = nullptr;
    /// What was last handed to the driver, so that unchanged settings are not sent again.
    std::optional<RenderState> state;
    GLuint program = 0;
    long drawCalls = 0;
    long colorClears = 0;
};

} // namespace Platform
