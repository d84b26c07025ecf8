/*
 * Builds toon materials and meshes from a parsed glTF file, converting linear colours to screen
 * colours, right-handed vectors to left-handed ones and extras to shader properties.
 * `MakeMaterial` and `MakeMesh` do not depend on each other; both throw on content they cannot
 * use. `MakeMesh` fills the vertices attribute by attribute, then derives the hull normals from
 * positions and normals, then checks the triangles against the vertex count.
 */
#include "platform/graphics/models/GltfSurfaces.h"

#include "platform/graphics/Material.h"
#include "platform/graphics/Mesh.h"
#include "platform/graphics/Shader.h"
#include "platform/graphics/Texture.h"

#include <tiny_gltf.h>

namespace Platform::Gltf {
namespace {

/// How far the figures keep their own colours at night, while the scenery takes the light as it is.
constexpr float figureSpotlight = 0.7f;
/// Vertices this close together count as standing in one place.
constexpr float weldsPerUnit = 2000;

/// glTF's colours are linear; the engine works with them as the screen shows them.
Vector4 ToScreenColor(Vector4 color)
{
    // The fourth number is opacity, not light, and stays as it is. A linear 0.5 becomes 1.055 *
    // 0.749 - 0.055, about 0.735.
    for (int channel = 0; channel < 3; ++channel) {
        const float linear = Clamp01(color[channel]);
        color[channel] = linear <= 0.0031308f ? linear * 12.92f : 1.055f * std::pow(linear, 1 / 2.4f) - 0.055f;
    }
    return color;
}

Pixel ToBytes(Vector4 shares)
{
    const auto byte = [](float share) { return std::lround(Clamp01(share) * 255); };
    return {byte(shares.x), byte(shares.y), byte(shares.z), byte(shares.w)};
}

Asset<Texture> MakeTexture(const tinygltf::Model& file, int index)
{
    auto bitmap = Bitmap::Decode(ImageBytes(file, file.textures.at(index).source));
    if (!bitmap)
        throw std::runtime_error("a texture is not a PNG picture");
    return std::make_shared<Texture>(std::move(*bitmap), TextureOptions{.repeats = true, .hasMipmaps = true});
}

RenderState StateOf(const tinygltf::Material& source)
{
    // The extra wins over `alphaMode`. `MASK` counts as opaque here; `MakeMaterial` turns it into
    // the `CUTOUT` keyword.
    const BlendMode blend = Extra(source.extras, "additive") != 0 ? BlendMode::Additive
                            : source.alphaMode == "BLEND"         ? BlendMode::Alpha
                                                                  : BlendMode::Opaque;
    return {blend, source.doubleSided ? CullMode::None : CullMode::Back, true, blend == BlendMode::Opaque};
}

// Gives vertices in one place a common normal, the direction of the sum of theirs. At a hard edge
// vertices share a place but not a normal, so `hullNormal` joins them while `normal` stays as
// read.
void WeldHullNormals(std::vector<MeshVertex>& vertices)
{
    const auto placeOf = [](const MeshVertex& vertex) {
        const auto step = [](float along) { return static_cast<uint64_t>(std::llround(along * weldsPerUnit)); };
        // Each coordinate has 21 bits below the next one. Adding, unlike or-ing, lets a negative
        // step borrow from the coordinate above and still give a key of its own, while y and z
        // stay within about 524 units of zero (2^20 steps of 1/2000).
        return (step(vertex.position.x) << 42) + (step(vertex.position.y) << 21) + step(vertex.position.z);
    };
    std::unordered_map<uint64_t, Vector3> sums(vertices.size());
    for (const MeshVertex& vertex : vertices)
        sums.try_emplace(placeOf(vertex), 0).first->second += vertex.normal;
    for (MeshVertex& vertex : vertices) {
        const Vector3 welded = Normalized(sums[placeOf(vertex)]);
        // Normals that cancel out, as on two sides of a thin sheet, leave no direction to share.
        vertex.hullNormal = welded == Vector3(0) ? vertex.normal : welded;
    }
}

std::vector<uint32_t> ReadTriangles(const tinygltf::Model& file, int accessor, size_t vertexCount)
{
    std::vector<uint32_t> triangles;
    for (const float index : Read(file, accessor).values) {
        // Written as a negation so that NaN, which fails both comparisons, is refused too;
        // converting such a float to an integer would be undefined.
        if (!(index >= 0 && index < static_cast<float>(vertexCount)))
            throw std::runtime_error("a triangle names a vertex that is not there");
        triangles.push_back(static_cast<uint32_t>(index));
    }
    return triangles;
}

} // namespace

Asset<Material> MakeMaterial(const tinygltf::Model& file, int index)
{
    const auto material = std::make_shared<Material>(Shader::Find("Toon"));
    // A file with an animation or a skin counts as a figure. The extra `spotlight` below can
    // replace this value, but the default material keeps it.
    material->SetFloat("_Spotlight", file.animations.empty() && file.skins.empty() ? 0 : figureSpotlight);
    if (index < 0)
        return material;

    const tinygltf::Material& source = file.materials.at(index);
    material->state = StateOf(source);
    // A see-through part of a model, such as a face, belongs under the particles around it.
    material->order = -1;
    material->SetKeyword("CUTOUT", source.alphaMode == "MASK");
    const std::vector<double>& factor = source.pbrMetallicRoughness.baseColorFactor;
    material->SetVector("_Color", ToScreenColor({factor.at(0), factor.at(1), factor.at(2), factor.at(3)}));
    if (const int texture = source.pbrMetallicRoughness.baseColorTexture.index; texture >= 0) {
        material->SetTexture("_MainTex", MakeTexture(file, texture));
        material->SetKeyword("TEXTURED", true);
    }
    for (const auto& [extra, property] : {std::pair{"outline", "_Outline"},
                                          {"rim", "_Rim"},
                                          {"shade", "_Shade"},
                                          {"fog", "_Fog"},
                                          {"sway", "_Sway"},
                                          {"unlit", "_Unlit"},
                                          {"spotlight", "_Spotlight"}}) {
        // An absent extra stays unset instead of becoming 0, so that the shader reads
        // `ShaderGlobals` for it and `_Spotlight` keeps the value from above.
        if (source.extras.Has(extra))
            material->SetFloat(property, Extra(source.extras, extra));
    }
    return material;
}

Asset<Mesh> MakeMesh(const tinygltf::Model& file, const tinygltf::Primitive& primitive, size_t jointCount)
{
    if (primitive.mode != TINYGLTF_MODE_TRIANGLES || primitive.indices < 0)
        throw std::runtime_error("only indexed triangles are supported");
    // Positions are required, and their count is the vertex count that the other attributes must
    // reach.
    std::vector<MeshVertex> vertices(Read(file, primitive.attributes.at("POSITION")).Count());
    // An attribute that the primitive lacks leaves the vertices' defaults. One with fewer elements
    // than there are positions makes `At` throw. The 1 in the fill-up makes a colour without alpha
    // opaque.
    const auto fill = [&](const char* attribute, const auto& store) {
        if (const auto found = primitive.attributes.find(attribute); found != primitive.attributes.end()) {
            const Numbers numbers = Read(file, found->second);
            for (size_t i = 0; i < vertices.size(); ++i)
                store(vertices[i], numbers.At(i, {0, 0, 0, 1}));
        }
    };
    fill("POSITION", [](MeshVertex& vertex, Vector4 value) { vertex.position = Mirrored(value); });
    fill("NORMAL", [](MeshVertex& vertex, Vector4 value) { vertex.normal = Mirrored(value); });
    fill("TEXCOORD_0", [](MeshVertex& vertex, Vector4 value) { vertex.uv = value; });
    fill("TEXCOORD_1", [](MeshVertex& vertex, Vector4 value) { vertex.glowAndTint = ToBytes(value); });
    fill("COLOR_0", [](MeshVertex& vertex, Vector4 value) { vertex.color = ToBytes(ToScreenColor(value)); });
    fill("WEIGHTS_0", [](MeshVertex& vertex, Vector4 value) { vertex.weights = value; });
    fill("JOINTS_0", [jointCount](MeshVertex& vertex, Vector4 value) {
        // These numbers index the skin's joint list, not the file's nodes. Without a skin there is
        // no list to check against.
        if (jointCount > 0 && std::max({value.x, value.y, value.z, value.w}) >= static_cast<float>(jointCount))
            throw std::runtime_error("a vertex names a joint that its skin does not have");
        vertex.joints = value;
    });
    WeldHullNormals(vertices);
    auto triangles = ReadTriangles(file, primitive.indices, vertices.size());
    return std::make_shared<Mesh>("", std::move(vertices), std::move(triangles));
}

} // namespace Platform::Gltf
