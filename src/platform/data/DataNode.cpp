/*
 * Turns XML text into a tree of nodes that remember their file and line, and gives access to their
 * attributes by name. `Parse` lets pugixml read the text, then a `Converter` copies the elements
 * recursively, and the first failure ends the whole conversion. The finished tree holds copies, so
 * it outlives the pugixml document.
 */
#include "platform/data/DataNode.h"

#include "platform/base/Strings.h"

#include <pugixml.hpp>

#include <algorithm>

namespace Platform {
namespace {

constexpr int deepestNesting = 64;

class Converter {
public:
    Converter(std::string_view xml, std::string name) : file(std::make_shared<const std::string>(std::move(name)))
    {
        for (size_t at = xml.find('\n'); at != xml.npos; at = xml.find('\n', at + 1))
            lineEnds.push_back(static_cast<ptrdiff_t>(at));
    }

    Origin At(ptrdiff_t offset) const
    {
        return {file, 1 + static_cast<int>(std::ranges::lower_bound(lineEnds, offset) - lineEnds.begin())};
    }

    Result<DataNode> Convert(pugi::xml_node element, int depth) const
    {
        DataNode node{.name = element.name(), .origin = At(element.offset_debug())};
        // Bounds the recursion. The root has depth 0, so 65 levels pass.
        if (depth > deepestNesting)
            return node.origin.Blame("elements are nested too deeply");
        for (const pugi::xml_attribute attribute : element.attributes()) {
            if (node.Find(attribute.name()))
                return node.origin.Blame(fmt::format("\"{}\" is given twice", attribute.name()));
            node.attributes.push_back({attribute.name(), attribute.value(), node.origin});
        }
        for (const pugi::xml_node child : element.children()) {
            // Text and CDATA get here, since the default parse drops comments. A later run of text
            // replaces an earlier one, so text on both sides of a child element leaves the second.
            if (child.type() != pugi::node_element) {
                node.Set({"text", std::string(Trim(child.value())), node.origin});
                continue;
            }
            auto converted = Convert(child, depth + 1);
            if (!converted)
                return converted;
            node.children.push_back(std::move(*converted));
        }
        return node;
    }

private:
    std::shared_ptr<const std::string> file;
    std::vector<ptrdiff_t> lineEnds;
};

} // namespace

Failure Origin::Blame(std::string_view reason) const
{
    // An origin without a file gives the reason alone.
    return file ? Fail("{}:{}: {}", *file, line, reason) : Failure{std::string(reason)};
}

Result<DataNode> DataNode::Parse(std::string_view xml, std::string file)
{
    const Converter converter(xml, std::move(file));
    pugi::xml_document document;
    if (const auto parsed = document.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_utf8);
        !parsed)
        return converter.At(parsed.offset).Blame(parsed.description());
    return converter.Convert(document.document_element(), 0);
}

const DataNode::Attribute* DataNode::Find(std::string_view attribute) const
{
    for (const Attribute& candidate : attributes) {
        if (candidate.name == attribute)
            return &candidate;
    }
    return nullptr;
}

std::string_view DataNode::Get(std::string_view attribute) const
{
    const Attribute* found = Find(attribute);
    // The view points into this node, so it must not be kept across a change of the attributes. A
    // missing attribute and an empty one look alike here; `Find` tells them apart.
    return found ? std::string_view(found->value) : "";
}

void DataNode::Set(Attribute attribute)
{
    Take(attribute.name);
    attributes.push_back(std::move(attribute));
}

std::string DataNode::Take(std::string_view attribute)
{
    const auto found = std::ranges::find(attributes, attribute, &Attribute::name);
    if (found == attributes.end())
        return {};
    std::string value = std::move(found->value);
    attributes.erase(found);
    return value;
}

} // namespace Platform
