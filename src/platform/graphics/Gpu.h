#pragma once

#include "platform/base/Enum.h"
#include "platform/base/Math.h"

#include <optional>
#include <string>

namespace Platform {

/// How a drawn colour meets the one beneath. `Alpha` and `Additive` take straight alpha.
NAMED_ENUM(BlendMode, Opaque, Alpha, Premultiplied, Additive);

/// Which triangles are left out; a triangle faces front when it runs anticlockwise on the screen.
NAMED_ENUM(CullMode, None, Back, Front);

/// The fixed settings of a draw call.
struct RenderState {
    BlendMode blend = BlendMode::Opaque;
    CullMode cull = CullMode::None;
    bool depthTest = false;
    bool depthWrite = false;

    bool operator==(const RenderState&) const = default;
};

/// A rectangle of pixels whose origin is the bottom left corner.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const PixelRect&) const = default;
};

/// The graphics device. Main thread only. Its context is the window's when one was opened first; otherwise the first
/// drawing makes one without a display, so code that never draws never starts a driver.
namespace Gpu {

void SetState(const RenderState& state);
/// Limits drawing to a rectangle of the bound target, or lifts the limit.
void SetScissor(std::optional<PixelRect> area);
/// Clears the bound target's depth, and its colour too when one is given.
void Clear(std::optional<Color> color);
/// Waits until everything submitted has been drawn.
void Finish();
/// The driver's name for the device; empty until a context exists.
std::string DeviceName();
/// How many draw calls the process has made.
long DrawCallCount();
/// How many times the process has cleared a target's colour.
long ColorClearCount();

} // namespace Gpu
} // namespace Platform
