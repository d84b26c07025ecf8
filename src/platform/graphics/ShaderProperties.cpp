/*
 * Keeps a short list of named shader values, searched from the front, in which each name occurs
 * once. An entry has room for both numbers and a texture, and setting one leaves the other alone.
 */
#include "platform/graphics/ShaderProperties.h"

#include "platform/base/Singletons.h"

namespace Platform {

void ShaderProperties::SetVector(ShaderName name, Vector4 value)
{
    FindOrAdd(name).numbers = value;
}

void ShaderProperties::SetTexture(ShaderName name, Asset<Texture> texture)
{
    FindOrAdd(name).texture = std::move(texture);
}

// Values already here win; only names that are missing are copied.
void ShaderProperties::FillFrom(const ShaderProperties& other)
{
    for (const Property& property : other.properties) {
        if (!Find(property.name))
            properties.push_back(property);
    }
}

// A missing name gives zeros, which the caller cannot tell from a stored zero.
Vector4 ShaderProperties::GetVector(ShaderName name) const
{
    const Property* property = Find(name);
    return property ? property->numbers : Vector4(0);
}

Asset<Texture> ShaderProperties::GetTexture(ShaderName name) const
{
    const Property* property = Find(name);
    return property ? property->texture : nullptr;
}

const ShaderProperties::Property* ShaderProperties::Find(ShaderName name) const
{
    for (const Property& property : properties) {
        if (property.name == name)
            return &property;
    }
    return nullptr;
}

ShaderProperties::Property& ShaderProperties::FindOrAdd(ShaderName name)
{
    const Property* known = Find(name);
    // The reference holds only until the next property is added, which may move the list, so the
    // setters use it at once.
    return known ? properties[known - properties.data()] : properties.emplace_back(name);
}

ShaderProperties& ShaderGlobals()
{
    return Singleton<ShaderProperties>();
}

} // namespace Platform
