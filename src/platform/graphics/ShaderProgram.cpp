/*
 * Compiles and links one text into a device program, lists its uniforms, and sends values to them
 * only when they have changed. Two memories save calls: `GlContext` notes which program is
 * current, and `sent` notes what each uniform holds. Both must stay in step with the device, so
 * programs are switched through `Use`, and `Use` comes before the setters.
 */
#include "platform/graphics/ShaderProgram.h"

#include "platform/base/Log.h"
#include "platform/graphics/GlContext.h"
#include "platform/graphics/Texture.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace Platform {
namespace {

constexpr int longestReport = 2048;
// Counts the closing zero, so 63 letters fit.
constexpr int longestUniformName = 64;

void AttachStage(GLuint program, GLenum kind, std::string_view name, const std::string& source)
{
    // The version has to be the very first line, hence its place ahead of the caller's source.
    // VARYING lets one declaration serve as the output of the vertex stage and the input of the
    // fragment stage.
    const std::array texts{"#version 300 es\nprecision highp float;\n",
                           kind == GL_VERTEX_SHADER ? "#define VERTEX\n#define VARYING out\n"
                                                    : "#define FRAGMENT\n#define VARYING in\n",
                           source.c_str()};
    const GLuint stage = glCreateShader(kind);
    glShaderSource(stage, texts.size(), texts.data(), nullptr);
    glCompileShader(stage);
    GLint isCompiled = GL_FALSE;
    glGetShaderiv(stage, GL_COMPILE_STATUS, &isCompiled);
    // A stage that fails is still attached; linking then fails as well, and the constructor drops
    // the program.
    if (!isCompiled) {
        std::array<char, longestReport> report{};
        glGetShaderInfoLog(stage, report.size(), nullptr, report.data());
        Log::Error("Shader {} does not compile: {}", name, report.data());
    }
    glAttachShader(program, stage);
    // Only marks the stage for deletion: it lives on until the program it is attached to is gone.
    glDeleteShader(stage);
}

ShaderProgram::UniformKind KindOf(GLenum type)
{
    using enum ShaderProgram::UniformKind;
    switch (type) {
    case GL_FLOAT: return Float;
    case GL_FLOAT_VEC2: return Vector2;
    case GL_FLOAT_VEC3: return Vector3;
    case GL_FLOAT_VEC4: return Vector4;
    case GL_SAMPLER_2D: return Texture;
    default: return Other;
    }
}

} // namespace

ShaderProgram::ShaderProgram(std::string_view name, const std::string& source)
{
    GlContext::Current();
    handle = glCreateProgram();
    AttachStage(handle, GL_VERTEX_SHADER, name, source);
    AttachStage(handle, GL_FRAGMENT_SHADER, name, source);
    glLinkProgram(handle);
    GLint isLinked = GL_FALSE;
    glGetProgramiv(handle, GL_LINK_STATUS, &isLinked);
    if (isLinked) {
        ListUniforms();
        return;
    }
    std::array<char, longestReport> report{};
    glGetProgramInfoLog(handle, report.size(), nullptr, report.data());
    Log::Error("Shader {} does not link: {}", name, report.data());
    // With handle 0 and no uniforms listed, `Use` selects no program and the setters that go by
    // name find nothing to set.
    glDeleteProgram(std::exchange(handle, 0));
}

ShaderProgram::~ShaderProgram()
{
    // The device may give a deleted program's number to a new one. Were the number still noted as
    // current, `Use` would skip the switch to the new program.
    if (GlContext::Current().program == handle)
        glUseProgram(GlContext::Current().program = 0);
    glDeleteProgram(handle);
}

void ShaderProgram::ListUniforms()
{
    GLint count = 0;
    glGetProgramiv(handle, GL_ACTIVE_UNIFORMS, &count);
    for (GLint index = 0; index < count; ++index) {
        std::array<char, longestUniformName> text{};
        GLint length = 0;
        GLenum type = 0;
        glGetActiveUniform(handle, index, text.size(), nullptr, &length, &type, text.data());
        const std::string_view name = text.data();
        const auto subscript = name.find('[');
        // An array is reported as `_Points[0]`: it is listed as `_Points`, and its kind Other
        // keeps the single-vector setter away from it. The location is still asked for by the full
        // text.
        const UniformKind kind = subscript == std::string_view::npos ? KindOf(type) : UniformKind::Other;
        uniforms.push_back({name.substr(0, subscript), kind, glGetUniformLocation(handle, text.data())});
    }
    sent.resize(uniforms.size());
}

bool ShaderProgram::Changes(const Uniform& uniform, std::span<const float> numbers) const
{
    // The place is found by address, so a value is remembered only for an element of `uniforms`
    // itself, not for a copy.
    const auto place = static_cast<size_t>(&uniform - uniforms.data());
    if (place >= sent.size())
        return true;
    Sent& last = sent[place];
    const size_t bytes = numbers.size_bytes();
    // Compares bits, and only as many as were passed: 1 float for a texture unit, 4 for a vector,
    // 16 for a matrix, which is all that `Sent` can hold.
    if (last.isSent && std::memcmp(last.numbers.data(), numbers.data(), bytes) == 0)
        return false;
    std::memcpy(last.numbers.data(), numbers.data(), bytes);
    last.isSent = true;
    return true;
}

const ShaderProgram::Uniform* ShaderProgram::Find(ShaderName name) const
{
    const auto found = std::ranges::find(uniforms, name, &Uniform::name);
    return found == uniforms.end() ? nullptr : &*found;
}

void ShaderProgram::Use() const
{
    if (std::exchange(GlContext::Current().program, handle) != handle)
        glUseProgram(handle);
}

void ShaderProgram::Set(const Uniform& uniform, const Vector4& value) const
{
    // Samplers and other kinds are turned away before `Changes`, which would overwrite what is
    // noted for them.
    const bool isNumbers = uniform.kind != UniformKind::Texture && uniform.kind != UniformKind::Other;
    if (!isNumbers || !Changes(uniform, std::span(&value.x, 4)))
        return;
    switch (uniform.kind) {
    case UniformKind::Float: glUniform1fv(uniform.location, 1, &value.x); break;
    case UniformKind::Vector2: glUniform2fv(uniform.location, 1, &value.x); break;
    case UniformKind::Vector3: glUniform3fv(uniform.location, 1, &value.x); break;
    case UniformKind::Vector4: glUniform4fv(uniform.location, 1, &value.x); break;
    case UniformKind::Texture:
    case UniformKind::Other: break;
    }
}

void ShaderProgram::Set(ShaderName name, const Vector4& value) const
{
    if (const Uniform* uniform = Find(name))
        Set(*uniform, value);
}

void ShaderProgram::Set(ShaderName name, const Matrix4& value) const
{
    if (const Uniform* uniform = Find(name); uniform && Changes(*uniform, std::span(&value[0].x, 16)))
        glUniformMatrix4fv(uniform->location, 1, GL_FALSE, &value[0].x);
}

// Arrays are sent every time, since they may be longer than `Sent` has room for.
void ShaderProgram::Set(ShaderName name, std::span<const Vector4> values) const
{
    if (const Uniform* uniform = Find(name); uniform && !values.empty())
        glUniform4fv(uniform->location, static_cast<GLsizei>(values.size()), &values.front().x);
}

void ShaderProgram::Set(ShaderName name, const Texture& texture, int unit) const
{
    if (const Uniform* uniform = Find(name)) {
        // Bound even when the unit number is unchanged, because the uniform holds only the number
        // and another texture may have taken the unit since.
        texture.Bind(unit);
        if (const auto number = static_cast<float>(unit); Changes(*uniform, std::span(&number, 1)))
            glUniform1i(uniform->location, unit);
    }
}

} // namespace Platform
