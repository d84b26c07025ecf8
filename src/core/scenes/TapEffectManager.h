#pragma once

#include "core/base/PreloadPool.h"
#include "core/base/SingletonComponent.h"

namespace Platform {
class Camera;
}

namespace CommonLibrary {

/// One sparkle. It goes back to its pool when its particles have stopped.
class TapEffect : public PreloadPool<TapEffect> {
    void Update() override;
};

/// Puts a sparkle under each tap, while it is switched on.
class TapEffectManager : public TemplateSingleton<TapEffectManager> {
public:
    static void Describe(Fields<TapEffectManager>& fields);

    bool isActive = false;

private:
    void Start() override;
    void Update() override;

    Ref<Camera> targetCamera;
    Ref<TapEffect> tapEffectBase;
};

} // namespace CommonLibrary
