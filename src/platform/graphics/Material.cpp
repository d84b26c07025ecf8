/*
 * Loads materials from data files and readies the device to draw with them. `Load` reads a file
 * into a plain `MaterialFile` and copies its values into a new material. `Apply` then sends the
 * render state, picks the shader variant that fits the enabled keywords and fills in every
 * uniform, looking each one up through `Resolve`. Callers that need other settings or uniforms
 * must set them after `Apply`, which would overwrite them.
 */
#include "platform/graphics/Material.h"

#include "platform/data/Fields.h"
#include "platform/graphics/Shader.h"
#include "platform/graphics/Texture.h"

namespace Platform {
namespace {

template <class T>
struct NamedValue {
    static void Describe(Fields<NamedValue>& fields)
    {
        fields.Require("name", &NamedValue::name);
        fields.Require("value", &NamedValue::value);
    }

    std::string name;
    T value{};
};

/// A material as its file spells it.
struct MaterialFile {
    static void Describe(Fields<MaterialFile>& fields)
    {
        fields.Require("shader", &MaterialFile::shader);
        fields.Add("blend", &MaterialFile::blend);
        fields.Add("cull", &MaterialFile::cull);
        fields.Add("depthTest", &MaterialFile::depthTest);
        fields.Add("depthWrite", &MaterialFile::depthWrite);
        fields.Add("order", &MaterialFile::order);
        fields.Add("keywords", &MaterialFile::keywords);
        fields.Add("Float", &MaterialFile::floats);
        fields.Add("Vector", &MaterialFile::vectors);
        fields.Add("Color", &MaterialFile::colors);
        fields.Add("Texture", &MaterialFile::textures);
    }

    Asset<Shader> shader;
    BlendMode blend = BlendMode::Opaque;
    CullMode cull = CullMode::Back;
    bool depthTest = true;
    // Left unset, it follows the blend mode: an opaque material writes depth and any other does
    // not.
    std::optional<bool> depthWrite;
    int order = 0;
    std::vector<std::string> keywords;
    std::vector<NamedValue<float>> floats;
    std::vector<NamedValue<Vector3>> vectors;
    std::vector<NamedValue<Color>> colors;
    std::vector<NamedValue<Asset<Texture>>> textures;
};

} // namespace

Result<Asset<Material>> Material::Load(const std::string& path)
{
    MaterialFile file;
    if (const Status read = ReadDataFile(path, FieldsOf<MaterialFile>(), &file); !read)
        return read.Error();
    if (!file.shader)
        return Fail("{}: names no shader", path);

    auto material = std::make_shared<Material>(file.shader);
    material->state = {file.blend, file.cull, file.depthTest,
                       file.depthWrite.value_or(file.blend == BlendMode::Opaque)};
    material->order = file.order;
    for (const std::string& keyword : file.keywords)
        material->SetKeyword(keyword, true);
    for (const auto& [name, value] : file.floats)
        material->SetFloat(name, value);
    for (const auto& [name, value] : file.vectors)
        material->SetVector(name, value);
    for (const auto& [name, value] : file.colors)
        material->SetColor(name, value);
    for (const auto& [name, value] : file.textures)
        material->SetTexture(name, value);
    return material;
}

// The nearest value wins: the material's own, then the global one, then the shader's default. The
// result is null when none of them has the name, and it points into their storage, so it is for
// use at once.
const ShaderProperties::Property* Material::Resolve(ShaderName name) const
{
    if (const Property* own = Find(name))
        return own;
    if (const Property* global = ShaderGlobals().Find(name))
        return global;
    return shader->Defaults().Find(name);
}

const ShaderProgram& Material::Apply(int pass, ShaderName extraKeyword) const
{
    // Each keyword of the shader owns one bit, in the order that the shader lists them. With three
    // keywords of which the first and third are on, the mask is 1 | 4 = 5. Keywords that the
    // shader does not list have no effect.
    unsigned mask = 0;
    unsigned bit = 1;
    for (const ShaderName keyword : shader->Keywords()) {
        if (keyword == extraKeyword || IsKeywordEnabled(keyword) || ShaderGlobals().IsKeywordEnabled(keyword))
            mask |= bit;
        bit <<= 1;
    }

    Gpu::SetState(state);
    const ShaderProgram& program = shader->Use(pass, mask);
    // Texture uniforms take units 0, 1, 2 and so on in the order of the program's list, including
    // those that fall back on white.
    int unit = 0;
    // Every uniform is set, because the program still holds those of the last material that used it.
    for (const ShaderProgram::Uniform& uniform : program.Uniforms()) {
        const Property* property = Resolve(uniform.name);
        // A texture that is missing or null becomes plain white, and a number that is missing
        // becomes 0, so nothing is left over from an earlier draw.
        if (uniform.kind == ShaderProgram::UniformKind::Texture)
            program.Set(uniform.name, property && property->texture ? *property->texture : *Texture::White(), unit++);
        else
            program.Set(uniform, property ? property->numbers : Vector4(0));
    }
    return program;
}

} // namespace Platform
