#pragma once

#include "platform/assets/Asset.h"
#include "platform/base/Math.h"
#include "platform/graphics/ShaderName.h"

#include <vector>

namespace Platform {

class Texture;

/// Numbers, textures and keywords by name, for shaders to read. What was never set reads as zero, none or off.
class ShaderProperties {
public:
    void SetFloat(ShaderName name, float value) { SetVector(name, Vector4(value)); }
    void SetColor(ShaderName name, Color value) { SetVector(name, value.ToVector()); }
    void SetVector(ShaderName name, Vector3 value) { SetVector(name, Vector4(value, 0)); }
    void SetVector(ShaderName name, Vector4 value);
    void SetTexture(ShaderName name, Asset<Texture> texture);
    void SetKeyword(ShaderName keyword, bool isEnabled) { SetFloat(keyword, isEnabled ? 1 : 0); }
    /// Takes over every property that `other` has and this has not.
    void FillFrom(const ShaderProperties& other);

    float GetFloat(ShaderName name) const { return GetVector(name).x; }
    Color GetColor(ShaderName name) const { return Color::From(GetVector(name)); }
    Vector4 GetVector(ShaderName name) const;
    Asset<Texture> GetTexture(ShaderName name) const;
    bool IsKeywordEnabled(ShaderName keyword) const { return GetFloat(keyword) != 0; }

    struct Property {
        ShaderName name;
        Vector4 numbers{0};
        Asset<Texture> texture;
    };

    const Property* Find(ShaderName name) const;

private:
    Property& FindOrAdd(ShaderName name);

    std::vector<Property> properties;
};

/// The properties that a shader reads when its material does not have them.
ShaderProperties& ShaderGlobals();

} // namespace Platform
