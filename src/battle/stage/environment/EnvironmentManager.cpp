/*
 * Applies an environment preset to the render settings, the directional light and the effect under
 * its own object. Fog, light and effect change at once, while the sky material is loaded by name
 * and follows later. Each request that finds a preset takes a new number, and a loaded sky is
 * shown only if its number is still the latest. Cut scenes can exchange the sky for another and
 * put the former one back.
 */
#include "battle/stage/environment/EnvironmentManager.h"

#include "content/loading/ResourceLoadManager.h"
#include "core/state/GameManager.h"
#include "platform/data/Fields.h"
#include "platform/graphics/Light.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/RenderSettings.h"

namespace Sorvanta {

void EnvironmentManager::Describe(Fields<EnvironmentManager>& fields)
{
    fields.Require("environmentSetting", &EnvironmentManager::environmentSetting);
    fields.Require("directionalLight", &EnvironmentManager::directionalLight);
    fields.Add("cutSceneSkyboxMaterial", &EnvironmentManager::cutSceneSkyboxMaterial);
}

void EnvironmentManager::Start()
{
    // Kept as a copy, so a later change of the setting has no effect here until UpdateProcedural
    // reads it again.
    isProcedural = GameManager::Instance().SettingInfo().isHighGraphicMode;
}

void EnvironmentManager::SetEnvironment(EnvironmentType type, Action onCompleted)
{
    environmentType = type;
    const EnvironmentPreset* preset = environmentSetting->Find(type, isProcedural);
    if (!preset)
        return Call(onCompleted);
    // Raised before the check for a sky name, so that a preset without a sky also outdates a sky
    // still loading. If request 1 is loading when request 2 comes, 1 no longer equals
    // latestRequest and its sky is dropped.
    const int request = ++latestRequest;
    Apply(*preset);
    // A preset without a sky name leaves the present sky in place.
    if (preset->skyBoxMaterialName.empty())
        return Call(onCompleted);

    const auto showSky = [this, request, onCompleted = std::move(onCompleted)](const Asset<Material>& sky) {
        if (sky && request == latestRequest)
            RenderSettings::Current().skybox = sky;
        // Called for a failed or outdated load too, so a caller that waits for it is not left
        // hanging.
        Call(onCompleted);
    };
    ResourceLoadManager::Instance().skyBoxMaterialLoader.LoadAsset(*this, preset->skyBoxMaterialName, showSky);
}

void EnvironmentManager::Apply(const EnvironmentPreset& preset)
{
    RenderSettings& settings = RenderSettings::Current();
    settings.fog = true;
    settings.fogColor = preset.fogColor;
    settings.fogStart = preset.fogStart;
    settings.fogEnd = preset.fogEnd;
    settings.ambientColor = preset.ambientColor;
    directionalLight->color = preset.directionalLightColor;
    directionalLight->Object().SetLocalEulerAngles(preset.directionalLightRot);
    // Has to come before the new effect is made, which becomes a child of the same object.
    Object().DestroyChildren();
    if (preset.effectTemplateTr)
        preset.effectTemplateTr->Instantiate(Object());
}

void EnvironmentManager::UpdateProcedural()
{
    // Has to be read before SetEnvironment, which chooses between the high and low preset by it.
    isProcedural = GameManager::Instance().SettingInfo().isHighGraphicMode;
    SetEnvironment(environmentType);
}

void EnvironmentManager::SwitchToCutSceneSkybox(Asset<Material> material)
{
    // A reference, so that the exchange below changes the render settings themselves.
    Asset<Material>& skybox = RenderSettings::Current().skybox;
    // If the default cut-scene sky is already showing, nothing happens; otherwise that sky would
    // be remembered as the one to go back to.
    if (skybox != cutSceneSkyboxMaterial)
        orgSkyboxMaterial = std::exchange(skybox, material ? material : cutSceneSkyboxMaterial);
}

void EnvironmentManager::RestoreFromCutSceneSkybox()
{
    // Empty until a switch has stored a sky, and then the present one stays.
    if (orgSkyboxMaterial)
        RenderSettings::Current().skybox = orgSkyboxMaterial;
}

} // namespace Sorvanta
