/*
 * Turns a node into one JSON object and back, and finds or sets its children by name. Both
 * directions keep to the same size limit, so text that ToJson gives is not refused by FromJson for
 * its length. A single child of another type makes the whole node fail to load.
 */
#include "platform/cloud/CloudNode.h"

#include "platform/storage/Json.h"

#include <algorithm>

namespace Platform {
namespace {

Failure TooLarge()
{
    return Fail("the node is larger than {} bytes", CloudNode::maxSize);
}

} // namespace

Result<CloudNode> CloudNode::FromJson(std::string_view json)
{
    if (json.size() > maxSize)
        return TooLarge();
    const Result<JsonValue> parsed = JsonValue::Parse(json);
    // `members` points into `parsed`, which has to outlive the loop below.
    const auto* members = parsed ? parsed->As<JsonValue::Object>() : nullptr;
    if (!members)
        return Fail("the node is not a JSON object");

    CloudNode node;
    for (const auto& [name, value] : *members) {
        if (const auto* integer = value.As<int64_t>())
            node.children.push_back({name, *integer});
        else if (const auto* text = value.As<std::string>())
            node.children.push_back({name, *text});
        else
            return Fail("a child of the node is neither a text nor a whole number");
    }
    return node;
}

Result<std::string> CloudNode::ToJson() const
{
    JsonWriter writer;
    writer.BeginObject();
    for (const auto& [name, value] : children) {
        writer.Name(name);
        if (const auto* integer = std::get_if<int64_t>(&value))
            writer.Integer(*integer);
        else
            writer.String(std::get<std::string>(value));
    }
    writer.EndObject();

    std::string json = writer.TakeText();
    // The finished text is measured, since names, quotes and escapes count towards the limit as
    // well.
    if (json.size() > maxSize)
        return TooLarge();
    return json;
}

const CloudValue* CloudNode::Find(std::string_view name) const
{
    const auto child = std::ranges::find(children, name, &Child::name);
    return child == children.end() ? nullptr : &child->value;
}

std::optional<int64_t> CloudNode::Integer(std::string_view name) const
{
    // For a missing child Find gives null, which std::get_if accepts and answers with null, just
    // as it does for a text.
    const auto* integer = std::get_if<int64_t>(Find(name));
    return integer ? std::optional(*integer) : std::nullopt;
}

void CloudNode::Set(std::string_view name, CloudValue value)
{
    // A child that exists keeps its place and a new one goes last, so setting a value does not
    // reorder the others.
    if (const auto child = std::ranges::find(children, name, &Child::name); child != children.end())
        child->value = std::move(value);
    else
        children.push_back({std::string(name), std::move(value)});
}

} // namespace Platform
