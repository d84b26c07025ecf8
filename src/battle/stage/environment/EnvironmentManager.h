#pragma once

#include "battle/stage/environment/EnvironmentSetting.h"
#include "core/base/SingletonComponent.h"

namespace Platform {
class Light;
class Material;
} // namespace Platform

namespace Sorvanta {

/// Gives the stage its weather and time of day. The children of its object are the weather's effect.
class EnvironmentManager : public SingletonComponent<EnvironmentManager> {
public:
    static void Describe(Fields<EnvironmentManager>& fields);

    /// Calls back once the sky is in place, and also when there is no such preset or sky, or a later request won.
    void SetEnvironment(EnvironmentType type, Action onCompleted = {});
    /// Applies the same type again under the graphics setting as it now is.
    void UpdateProcedural();

    /// Shows that sky, or its own cut-scene sky when none is given, and remembers the one that it replaces.
    void SwitchToCutSceneSkybox(Asset<Material> material = {});
    void RestoreFromCutSceneSkybox();

private:
    void Start() override;
    void Apply(const EnvironmentPreset& preset);

    Asset<EnvironmentSetting> environmentSetting;
    Ref<Light> directionalLight;
    Asset<Material> cutSceneSkyboxMaterial;

    bool isProcedural = false;
    EnvironmentType environmentType = EnvironmentType::None;
    Asset<Material> orgSkyboxMaterial;
    int latestRequest = 0;
};

} // namespace Sorvanta
