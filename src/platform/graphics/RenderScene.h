#pragma once

#include "platform/base/Singletons.h"

#include <vector>

namespace Platform {

class Camera;
class Drawable;
class Light;

/// The cameras, lights and drawables that are running, each in the order in which they began to.
struct RenderScene {
    static RenderScene& Current() { return Singleton<RenderScene>(); }

    std::vector<Camera*> cameras;
    std::vector<Light*> lights;
    std::vector<Drawable*> drawables;
};

} // namespace Platform
