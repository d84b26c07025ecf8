#pragma once

#include "platform/base/Result.h"
#include "platform/graphics/Gpu.h"
#include "platform/graphics/ShaderProperties.h"

namespace Platform {

class Shader;
class ShaderProgram;

/// A shader with its properties and the way it is blended. A loaded material is shared: change a `Copy` of it.
class Material : public ShaderProperties {
public:
    static constexpr std::string_view assetFolder = "materials/";

    explicit Material(Asset<Shader> shader) : shader(std::move(shader)) {}
    static Result<Asset<Material>> Load(const std::string& path);

    std::shared_ptr<Material> Copy() const { return std::make_shared<Material>(*this); }
    bool IsTransparent() const { return state.blend != BlendMode::Opaque; }

    /// Readies the device to draw a pass of this material, with one more keyword on when one is given.
    const ShaderProgram& Apply(int pass = 0, ShaderName extraKeyword = "") const;

    Asset<Shader> shader;
    RenderState state{.cull = CullMode::Back, .depthTest = true, .depthWrite = true};
    /// Transparent things are drawn by rising order, and from far to near within one. Particles have order 0.
    int order = 0;

private:
    const Property* Resolve(ShaderName name) const;
};

} // namespace Platform
