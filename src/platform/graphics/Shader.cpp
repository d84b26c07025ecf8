/*
 * Reads a shader file and its includes into one text, picking out the keywords and default values
 * on the way, and compiles variants of that text on demand. `AddSource` and `ReadDirective` call
 * each other for nested includes, so an included file lands exactly where its directive stood.
 */
#include "platform/graphics/Shader.h"

#include "platform/assets/AssetFiles.h"
#include "platform/data/FieldReaders.h"
#include "platform/system/Process.h"

namespace Platform {
namespace {

// The shader's own file is at depth 0, so includes may nest four files deep; a file that includes
// itself is stopped at depth 5.
constexpr int deepestInclude = 4;

} // namespace

Result<Asset<Shader>> Shader::Load(const std::string& path)
{
    auto shader = std::make_shared<Shader>();
    shader->name = path;
    if (const Status read = shader->AddSource(path, 0); !read)
        return read.Error();
    return shader;
}

Asset<Shader> Shader::Find(std::string_view name)
{
    const auto loaded = AssetCache::Load(AssetTypeOf<Shader>(), assetFolder, name);
    if (!loaded)
        Halt(loaded.Reason());
    return std::static_pointer_cast<const Shader>(*loaded);
}

Status Shader::AddSource(const std::string& path, int depth)
{
    if (depth > deepestInclude)
        return Fail("{}: includes itself", path);
    const auto text = AssetFiles::Read(path);
    if (!text)
        return text.Error();
    for (const std::string_view line : Split(*text, '\n')) {
        if (!line.starts_with("#include ") && !line.starts_with("#pragma "))
            source.append(line) += '\n';
        else if (const Status read = ReadDirective(SplitWords(line), depth); !read)
            return Fail("{}: {}", path, read.Reason());
    }
    return {};
}

Status Shader::ReadDirective(std::span<const std::string_view> words, int depth)
{
    if (words.size() == 2 && words[0] == "#include")
        return AddSource(std::string(assetFolder) + ReplaceAll(words[1], "\"", ""), depth + 1);
    if (words.size() > 2 && words[1] == "keywords") {
        keywords.insert(keywords.end(), words.begin() + 2, words.end());
        return {};
    }
    if (words.size() > 3 && words[1] == "default") {
        Vector4 value{0};
        const Status parsed = ParseValue({words[3].begin(), words.back().end()}, value);
        defaults.SetVector(words[2], value);
        return parsed;
    }
    return Fail("a directive is not understood");
}

const ShaderProgram& Shader::Use(int pass, unsigned keywordMask) const
{
    auto variant = variants.find({pass, keywordMask});
    if (variant == variants.end()) {
        std::string prelude = fmt::format("#define PASS {}\n", pass);
        for (size_t bit = 0; bit < keywords.size(); ++bit) {
            // With keywords A and B, mask 2 defines only B.
            if (keywordMask >> bit & 1)
                prelude += fmt::format("#define {}\n", keywords[bit]);
        }
        // Built in place, because a program cannot be copied, and map entries do not move, so
        // references handed out earlier stay valid. A variant that failed to compile is kept too
        // and not tried again.
        variant = variants.try_emplace({pass, keywordMask}, name, prelude + source).first;
    }
    variant->second.Use();
    return variant->second;
}

} // namespace Platform
