#pragma once

#include "platform/base/Result.h"

#include <memory>
#include <string>
#include <vector>

namespace Platform {

/// A place in a data file, for error messages.
struct Origin {
    /// "file:line: reason"
    Failure Blame(std::string_view reason) const;

    std::shared_ptr<const std::string> file;
    int line = 0;
};

/// One element of an XML data file. Text inside an element reads as its attribute "text".
struct DataNode {
    struct Attribute {
        std::string name;
        std::string value;
        Origin origin;
    };

    /// The root element of `xml`; `file` names it in errors.
    static Result<DataNode> Parse(std::string_view xml, std::string file);

    const Attribute* Find(std::string_view attribute) const;
    /// The attribute's value, or the empty text.
    std::string_view Get(std::string_view attribute) const;
    /// Adds the attribute, or replaces the one of the same name.
    void Set(Attribute attribute);
    /// Removes the attribute and gives its value, or the empty text.
    std::string Take(std::string_view attribute);

    std::string name;
    std::vector<Attribute> attributes;
    std::vector<DataNode> children;
    Origin origin;
};

} // namespace Platform
