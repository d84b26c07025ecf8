#pragma once

#include "content/master/ContentCodes.h"
#include "core/base/Namespaces.h"
#include "platform/scene/Template.h"

namespace Sorvanta {

/// One weather at one time of day.
struct EnvironmentPreset {
    static void Describe(Fields<EnvironmentPreset>& fields);

    Color fogColor;
    float fogStart = 0;
    float fogEnd = 0;
    std::string skyBoxMaterialName;
    Color directionalLightColor;
    Vector3 directionalLightRot{0};
    /// The colour of what the light does not reach.
    Color ambientColor;
    /// Rain, snow or motes; it may be absent.
    Asset<Template> effectTemplateTr;
};

/// The presets of every environment type.
struct EnvironmentSetting {
    static constexpr std::string_view assetFolder = "environments/";
    static void Describe(Fields<EnvironmentSetting>& fields);

    struct SettingElement {
        static void Describe(Fields<SettingElement>& fields);

        EnvironmentType type = EnvironmentType::None;
        EnvironmentPreset highQualityPreset;
        EnvironmentPreset lowQualityPreset;
    };

    /// None for a type without an element.
    const EnvironmentPreset* Find(EnvironmentType type, bool isHighQuality) const;

    std::vector<SettingElement> settingElements;
};

} // namespace Sorvanta
