#pragma once

#include "platform/assets/Asset.h"
#include "platform/base/Math.h"
#include "platform/base/Singletons.h"

namespace Platform {

class Material;

/// The air and the sky of the whole world. They outlast scenes, and stay as they were last set.
struct RenderSettings {
    static RenderSettings& Current() { return Singleton<RenderSettings>(); }

    bool fog = false;
    Color fogColor = Color::Hex(0x262B4F);
    /// The distances at which the fog begins, and is complete.
    float fogStart = 0;
    float fogEnd = 100;
    /// What lights the sides that the light does not reach.
    Color ambientColor = Color::Hex(0x9A94C4);
    Asset<Material> skybox;
};

} // namespace Platform
