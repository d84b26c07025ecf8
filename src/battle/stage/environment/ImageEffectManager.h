#pragma once

#include "core/base/SingletonComponent.h"

namespace Sample {
class PostProcessPencil;
}

namespace Sorvanta {

/// Keeps the stage camera's pencil finish in step with the saved graphics setting.
class ImageEffectManager : public SingletonComponent<ImageEffectManager> {
public:
    static void Describe(Fields<ImageEffectManager>& fields);

    void UpdatePostProcessPencilActive();

private:
    void Start() override { UpdatePostProcessPencilActive(); }

    Ref<Sample::PostProcessPencil> postProcessPencil;
};

} // namespace Sorvanta
