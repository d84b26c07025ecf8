/*
 * Keeps the current render scene's list of drawables in step with which of these components are
 * enabled.
 */
#include "platform/graphics/Drawable.h"

#include "platform/graphics/RenderScene.h"

namespace Platform {

void Drawable::OnEnable()
{
    RenderScene::Current().drawables.push_back(this);
}

void Drawable::OnDisable()
{
    std::erase(RenderScene::Current().drawables, this);
}

} // namespace Platform
