#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Platform {

/// The name of a shader property or keyword, reduced to a number so that looking it up costs next to nothing.
class ShaderName {
public:
    constexpr ShaderName(std::string_view name)
    {
        for (const char letter : name)
            hash = (hash ^ static_cast<std::uint8_t>(letter)) * fnvPrime;
    }
    constexpr ShaderName(const char* name) : ShaderName(std::string_view(name)) {}
    ShaderName(const std::string& name) : ShaderName(std::string_view(name)) {}

    constexpr bool operator==(const ShaderName&) const = default;

private:
    static constexpr std::uint64_t fnvPrime = 0x100000001b3;

    std::uint64_t hash = 0xcbf29ce484222325;
};

} // namespace Platform
