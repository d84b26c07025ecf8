#include "platform/data/FieldList.h"

#include <algorithm>

namespace Platform {
namespace {

template <class Result, class Object, class... Args>
void Retarget(std::function<Result(Object*, Args...)>& operation, void* (*toBase)(void*))
{
    if (!operation)
        return;
    operation = [inner = std::move(operation), toBase](Object* object, Args... args) {
        // No object means that the data is only being checked, and an embedded member has no address then.
        return inner(object ? toBase(const_cast<void*>(object)) : nullptr, std::forward<Args>(args)...);
    };
}

} // namespace

const Field* FieldList::Find(std::string_view name) const
{
    const auto found = std::ranges::find(fields, name, &Field::name);
    return found == fields.end() ? nullptr : &*found;
}

Status FieldList::Read(void* object, const DataNode& node, ReadContext& context) const
{
    if (auto status = ReadAttributes(object, node, context); !status)
        return status;
    if (auto status = ReadChildren(object, node, context); !status)
        return status;
    for (const Field& field : fields) {
        if (field.isRequired && node.Get(field.name).empty() &&
            !std::ranges::count(node.children, field.name, &DataNode::name))
            return node.origin.Blame(fmt::format("{} needs \"{}\"", node.name, field.name));
    }
    for (const auto& rule : rules) {
        if (const Status status = object ? rule(object) : Status{}; !status)
            return node.origin.Blame(status.Reason());
    }
    return {};
}

Status FieldList::ReadAttributes(void* object, const DataNode& node, ReadContext& context) const
{
    for (const auto& attribute : node.attributes) {
        if (const Field* field = Find(attribute.name); !field || !field->readText)
            return attribute.origin.Blame(fmt::format("{} has no field \"{}\"", node.name, attribute.name));
    }
    for (const Field& field : fields) {
        const auto* attribute = node.Find(field.name);
        if (!attribute)
            continue;
        context.origin = attribute->origin;
        if (const Status status = field.readText(object, attribute->value, context); !status)
            return attribute->origin.Blame(fmt::format("{}: {}", field.name, status.Reason()));
    }
    return {};
}

Status FieldList::ReadChildren(void* object, const DataNode& node, ReadContext& context) const
{
    for (const DataNode& child : node.children) {
        if (const Field* field = Find(child.name); !field || !field->readElements)
            return child.origin.Blame(fmt::format("{} has no field \"{}\"", node.name, child.name));
    }
    for (const Field& field : fields) {
        std::vector<const DataNode*> elements;
        for (const DataNode& child : node.children) {
            if (child.name == field.name)
                elements.push_back(&child);
        }
        if (auto status = elements.empty() ? Status{} : field.readElements(object, elements, context); !status)
            return status;
    }
    return {};
}

void FieldList::AddInherited(const FieldList& base, void* (*toBase)(void*))
{
    for (Field field : base.fields) {
        Retarget(field.readText, toBase);
        Retarget(field.readElements, toBase);
        Retarget(field.getNumbers, toBase);
        Retarget(field.setNumbers, toBase);
        Retarget(field.invoke, toBase);
        fields.push_back(std::move(field));
    }
    for (auto rule : base.rules) {
        Retarget(rule, toBase);
        rules.push_back(std::move(rule));
    }
}

} // namespace Platform
