#pragma once

#include "platform/base/Math.h"
#include "platform/graphics/ShaderName.h"

#include <array>
#include <span>
#include <vector>

namespace Platform {

class Texture;

/// One compiled variant of a shader. Setting a uniform that it does not have does nothing, and a program that failed
/// to compile has logged why and draws nothing.
class ShaderProgram {
public:
    enum class UniformKind { Float, Vector2, Vector3, Vector4, Texture, Other };

    /// A uniform that the program reads.
    struct Uniform {
        ShaderName name;
        UniformKind kind;
        int location;
    };

    /// Compiles `source` once with VERTEX and once with FRAGMENT defined.
    ShaderProgram(std::string_view name, const std::string& source);
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    bool IsValid() const { return handle != 0; }
    std::span<const Uniform> Uniforms() const { return uniforms; }

    /// Makes this the program that draws, and that the setters reach.
    void Use() const;
    void Set(ShaderName name, float value) const { Set(name, Vector4(value)); }
    void Set(ShaderName name, Vector2 value) const { Set(name, Vector4(value, 0, 0)); }
    void Set(ShaderName name, const Vector3& value) const { Set(name, Vector4(value, 0)); }
    void Set(ShaderName name, const Vector4& value) const;
    void Set(ShaderName name, const Matrix4& value) const;
    void Set(ShaderName name, std::span<const Vector4> values) const;
    void Set(ShaderName name, const Texture& texture, int unit = 0) const;
    /// Sets as many components as the uniform has.
    void Set(const Uniform& uniform, const Vector4& value) const;

private:
    /// What a uniform was last given. A program keeps its uniforms' values, so one that has not changed is not sent.
    struct Sent {
        std::array<float, 16> numbers{};
        bool isSent = false;
    };

    const Uniform* Find(ShaderName name) const;
    void ListUniforms();
    /// Whether `numbers` differ from what the uniform holds; they are noted as what it holds from now on. A uniform of
    /// another program always differs.
    bool Changes(const Uniform& uniform, std::span<const float> numbers) const;

    unsigned handle = 0;
    std::vector<Uniform> uniforms;
    /// In the order of `uniforms`.
    mutable std::vector<Sent> sent;
};

} // namespace Platform
