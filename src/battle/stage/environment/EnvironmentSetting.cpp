/*
 * Describes the environment presets and picks one by type and quality. Each element pairs a type
 * with a high and a low preset, and Find returns a pointer into that list instead of a copy.
 */
#include "battle/stage/environment/EnvironmentSetting.h"

#include "platform/data/Fields.h"

namespace Sorvanta {

void EnvironmentPreset::Describe(Fields<EnvironmentPreset>& fields)
{
    // The three fog values are required because the environment manager turns fog on for every
    // preset that it applies.
    fields.Require("fogColor", &EnvironmentPreset::fogColor);
    fields.Require("fogStart", &EnvironmentPreset::fogStart);
    fields.Require("fogEnd", &EnvironmentPreset::fogEnd);
    fields.Add("skyBoxMaterialName", &EnvironmentPreset::skyBoxMaterialName);
    fields.Add("directionalLightColor", &EnvironmentPreset::directionalLightColor);
    fields.Add("directionalLightRot", &EnvironmentPreset::directionalLightRot);
    fields.Add("ambientColor", &EnvironmentPreset::ambientColor);
    fields.Add("effectTemplateTr", &EnvironmentPreset::effectTemplateTr);
}

void EnvironmentSetting::SettingElement::Describe(Fields<SettingElement>& fields)
{
    fields.Require("type", &SettingElement::type);
    // Either preset may be left out; Find then returns one with default values, not null.
    fields.Add("HighQualityPreset", &SettingElement::highQualityPreset);
    fields.Add("LowQualityPreset", &SettingElement::lowQualityPreset);
}

void EnvironmentSetting::Describe(Fields<EnvironmentSetting>& fields)
{
    fields.Add("SettingElement", &EnvironmentSetting::settingElements);
}

const EnvironmentPreset* EnvironmentSetting::Find(EnvironmentType type, bool isHighQuality) const
{
    // Searched from the front, so the first of two elements with the same type wins.
    const auto element = std::ranges::find(settingElements, type, &SettingElement::type);
    if (element == settingElements.end())
        return nullptr;
    // The pointer is valid only as long as settingElements is not changed.
    return isHighQuality ? &element->highQualityPreset : &element->lowQualityPreset;
}

} // namespace Sorvanta
