#include "platform/graphics/GlContext.h"

#include "platform/system/Process.h"

#include <SDL.h>

#ifdef __SANITIZE_ADDRESS__
/// Mesa's software renderer loses track of some of the code that it compiles, and the system bus library that SDL
/// opens on a desktop keeps a buffer until the process ends.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:swrast_dri.so\nleak:libLLVM\nleak:libdbus-1.so\n";
}

/// The sanitizer misreads the thread-local blocks of libraries opened at run time, such as the driver, and crashes
/// while looking for leaks at exit unless it leaves them alone.
extern "C" const char* __lsan_default_options()
{
    return "intercept_tls_get_addr=0";
}
#endif

namespace Platform {
namespace {

constexpr Vector2Int hiddenWindowSize{16, 16};

GlContext context;

void RequestPlainFramebuffer()
{
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    // The window only ever receives finished pictures.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

} // namespace

Status GlContext::Open(const std::string& title, Vector2Int size, bool isVisible)
{
    if (Exists())
        return Fail("a graphics context already exists");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return Failure{SDL_GetError()};
    RequestPlainFramebuffer();
    const Uint32 flags =
        SDL_WINDOW_OPENGL | (isVisible ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : SDL_WINDOW_HIDDEN);
    SDL_Window* window =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
    if (!window)
        return Failure{SDL_GetError()};
    if (!SDL_GL_CreateContext(window)) {
        Failure failure{SDL_GetError()};
        SDL_DestroyWindow(window);
        return failure;
    }
    context.window = window;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
    return {};
}

GlContext& GlContext::Current()
{
    if (!Exists()) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Nobody pumps events without a window, so a signal must keep its usual effect.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        if (const Status opened = Open("", hiddenWindowSize, false); !opened)
            Halt("cannot start OpenGL ES 3.0: " + opened.Reason());
    }
    return context;
}

bool GlContext::Exists()
{
    return context.window != nullptr;
}

} // namespace Platform
