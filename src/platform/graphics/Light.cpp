/*
 * Lists the enabled lights in the render scene in the order they were switched on, so the latest
 * stands last.
 */
#include "platform/graphics/Light.h"

#include "platform/data/Fields.h"
#include "platform/graphics/RenderScene.h"

namespace Platform {

void Light::Describe(Fields<Light>& fields)
{
    fields.Add("color", &Light::color);
}

void Light::OnEnable()
{
    RenderScene::Current().lights.push_back(this);
}

void Light::OnDisable()
{
    std::erase(RenderScene::Current().lights, this);
}

} // namespace Platform
