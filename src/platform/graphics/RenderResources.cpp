/*
 * Holds what all drawing shares: a pool of render targets, a quad for full image passes and a dome
 * for the sky. `Borrow` lends images from the pool, while `Blit` and `DrawSky` apply a material
 * and then replace its render state with their own before they draw.
 */
#include "platform/graphics/RenderResources.h"

#include "platform/base/Singletons.h"
#include "platform/graphics/GlContext.h"
#include "platform/graphics/Shader.h"

#include <numbers>

namespace Platform {
namespace {

/// Above the units that any material's own textures take.
constexpr int sourceUnit = 6;

/// A unit sphere. Its texture coordinates are turns: around the horizon, with the seam at -z, and above it.
Mesh MakeDome()
{
    constexpr uint32_t columns = 40;
    constexpr uint32_t rows = 48;
    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> triangles;
    for (uint32_t row = 0; row <= rows; ++row) {
        // The rings crowd towards the horizon, where the colours change fastest.
        const float height = 2.0f * static_cast<float>(row) / rows - 1;
        // The last column lies on the first but has its own vertices, since the coordinate there
        // is 0.5 instead of -0.5.
        for (uint32_t column = 0; column <= columns; ++column) {
            const Vector2 turns(static_cast<float>(column) / columns - 0.5f, height * (1 + 2 * std::abs(height)) / 12);
            const Vector2 angles = turns * 2.0f * std::numbers::pi_v<float>;
            const float reach = std::cos(angles.y);
            vertices.push_back(
                {.position = {reach * std::sin(angles.x), std::sin(angles.y), reach * std::cos(angles.x)},
                 .uv = turns});
            const uint32_t here = row * (columns + 1) + column;
            const uint32_t above = here + columns + 1;
            // The last row and column only close the cells before them and start none of their
            // own.
            if (row < rows && column < columns)
                triangles.insert(triangles.end(), {here, here + 1, above, above, here + 1, above + 1});
        }
    }
    return {"Dome", std::move(vertices), std::move(triangles)};
}

bool IsSoftwareDevice()
{
    // The device has no name until a context exists, so one is made first.
    GlContext::Current();
    const std::string name = Gpu::DeviceName();
    return std::ranges::any_of(std::array{"llvmpipe", "softpipe", "SwiftShader"},
                               [&](const char* driver) { return name.find(driver) != std::string::npos; });
}

} // namespace

RenderResources::RenderResources()
    : depthNormals(Shader::Find("DepthNormals")),
      isSoftware(IsSoftwareDevice()),
      quad(Mesh::MakeQuad()),
      dome(MakeDome()),
      toon(Shader::Find("Toon"))
{
}

RenderResources& RenderResources::Current()
{
    return Singleton<RenderResources>();
}

std::shared_ptr<RenderTarget> RenderResources::Borrow(Vector2Int size, RenderTargetOptions options)
{
    // The pool keeps images of one size only, so a request for another size drops the rest. Those
    // still on loan live on until their holders let go.
    std::erase_if(pool, [size](const auto& image) { return image->Size() != size; });
    for (const auto& image : pool) {
        // A count of 1 means that only the pool holds the image, so it is free to lend.
        if (image.use_count() == 1 && image->Options() == options)
            return image;
    }
    return pool.emplace_back(std::make_shared<RenderTarget>(size, options));
}

void RenderResources::Blit(const RenderTarget& source, const RenderTarget& destination, const Material& material,
                           int pass) const
{
    destination.Bind();
    // The source is bound after `Apply`, which would otherwise put the material's own "_MainTex"
    // in its place.
    material.Apply(pass).Set("_MainTex", *source.ColorTexture(), sourceUnit);
    // The quad must replace every pixel, so the material's blending, culling and depth settings
    // are switched off.
    Gpu::SetState({});
    quad->Draw();
}

void RenderResources::DrawSky(const Material& skybox, const View& view) const
{
    skybox.Apply().Set("_ViewProjection", view.worldToClip);
    // The sky is tested against the depth but leaves it unchanged, and nothing is culled because
    // the dome is seen from inside.
    Gpu::SetState({.depthTest = true});
    dome.Draw();
}

} // namespace Platform
