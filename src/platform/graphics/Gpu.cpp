/*
 * Passes device settings, clears and a few queries on to OpenGL ES through the one shared context.
 * `SetState` remembers what it applied last and does nothing when asked for the same again, so
 * blending, culling and depth must be changed through it alone. The queries and `Finish` first ask
 * whether a context exists, and so never start a driver.
 */
#include "platform/graphics/Gpu.h"

#include "platform/graphics/GlContext.h"

namespace Platform::Gpu {
namespace {

void Switch(GLenum feature, bool isOn)
{
    if (isOn)
        glEnable(feature);
    else
        glDisable(feature);
}

void SetBlend(BlendMode mode)
{
    Switch(GL_BLEND, mode != BlendMode::Opaque);
    const GLenum source = mode == BlendMode::Premultiplied ? GL_ONE : GL_SRC_ALPHA;
    const GLenum destination = mode == BlendMode::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA;
    // Alpha is added up alike in each blended mode: 0.5 drawn over 0.5 gives 0.5 + 0.5 * (1 - 0.5)
    // = 0.75.
    glBlendFuncSeparate(source, destination, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

} // namespace

void SetState(const RenderState& state)
{
    auto& applied = GlContext::Current().state;
    if (applied == state)
        return;
    applied = state;
    SetBlend(state.blend);
    Switch(GL_CULL_FACE, state.cull != CullMode::None);
    glCullFace(state.cull == CullMode::Front ? GL_FRONT : GL_BACK);
    Switch(GL_DEPTH_TEST, state.depthTest);
    glDepthMask(state.depthWrite);
}

void SetScissor(std::optional<PixelRect> area)
{
    GlContext::Current();
    Switch(GL_SCISSOR_TEST, area.has_value());
    // OpenGL refuses negative sizes, so these become 0 and nothing is drawn.
    if (area)
        glScissor(area->x, area->y, std::max(area->width, 0), std::max(area->height, 0));
}

void Clear(std::optional<Color> color)
{
    // glClear obeys the depth mask, so without this the depth would stay as it was.
    SetState({.depthWrite = true});
    if (color) {
        glClearColor(color->r, color->g, color->b, color->a);
        ++GlContext::Current().colorClears;
    }
    glClear(GL_DEPTH_BUFFER_BIT | (color ? GL_COLOR_BUFFER_BIT : 0));
}

void Finish()
{
    if (GlContext::Exists())
        glFinish();
}

std::string DeviceName()
{
    return GlContext::Exists() ? reinterpret_cast<const char*>(glGetString(GL_RENDERER)) : "";
}

long DrawCallCount()
{
    return GlContext::Exists() ? GlContext::Current().drawCalls : 0;
}

long ColorClearCount()
{
    return GlContext::Exists() ? GlContext::Current().colorClears : 0;
}

} // namespace Platform::Gpu
