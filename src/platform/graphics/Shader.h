#pragma once

#include "platform/base/Result.h"
#include "platform/graphics/ShaderProgram.h"
#include "platform/graphics/ShaderProperties.h"

#include <map>

namespace Platform {

/// A file of assets/shaders (docs/graphics.md). Each pass and set of keywords is compiled when it is first used.
class Shader {
public:
    static constexpr std::string_view assetFolder = "shaders/";
    static constexpr std::string_view assetExtension = ".glsl";

    static Result<Asset<Shader>> Load(const std::string& path);
    /// One of the engine's own shaders, without which it cannot run.
    static Asset<Shader> Find(std::string_view name);

    /// The keywords that the shader tells apart; the first is bit 0 of a keyword mask.
    std::span<const std::string> Keywords() const { return keywords; }
    /// What its properties are when neither the material nor the globals have them.
    const ShaderProperties& Defaults() const { return defaults; }

    /// Makes a variant the program that draws.
    const ShaderProgram& Use(int pass = 0, unsigned keywordMask = 0) const;

private:
    Status AddSource(const std::string& path, int depth);
    Status ReadDirective(std::span<const std::string_view> words, int depth);

    std::string name;
    std::string source;
    std::vector<std::string> keywords;
    ShaderProperties defaults;
    mutable std::map<std::pair<int, unsigned>, ShaderProgram> variants;
};

} // namespace Platform
