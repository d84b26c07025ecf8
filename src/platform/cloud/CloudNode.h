#pragma once

#include "platform/base/Result.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Platform {

using CloudValue = std::variant<int64_t, std::string>;

/// A node of the cloud database: named values, stored together as one JSON object.
struct CloudNode {
    struct Child {
        std::string name;
        CloudValue value;

        bool operator==(const Child&) const = default;
    };

    /// In bytes of JSON. Even as Base64 inside an answer, that much stays within what the parser takes.
    static constexpr size_t maxSize = 512 * 1024;

    /// Safe for text from outside. No reason quotes the text.
    static Result<CloudNode> FromJson(std::string_view json);
    /// Fails for a node that is too large to be read back.
    Result<std::string> ToJson() const;

    /// The child's value, or null.
    const CloudValue* Find(std::string_view name) const;
    /// None when the child is missing or is a text.
    std::optional<int64_t> Integer(std::string_view name) const;
    /// Replaces the child's value, or adds the child.
    void Set(std::string_view name, CloudValue value);

    std::vector<Child> children;
};

} // namespace Platform
