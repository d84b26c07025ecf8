/*
 * Reads data nodes into objects through a list of type-erased field operations, and builds such
 * lists out of other types' lists. Reading goes from attributes to child elements, then to
 * required fields and last to rules, and stops at the first failure, which leaves what was already
 * read in place. With a null object the same path checks the data without storing it.
 */
#include "platform/data/FieldList.h"

#include "platform/base/SmallVector.h"

#include <algorithm>

namespace Platform {
namespace {

// Wraps an operation so that it converts its object pointer first. Wrappers nest: if A is
// inherited by B and B by C, a call from C converts C to B, then B to A.
template <class Result, class Object, class... Args>
void Retarget(std::function<Result(Object*, Args...)>& operation, void* (*toBase)(void*))
{
    // An empty operation must stay empty, because readers test it to learn what a field supports.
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
    // Both searches give the first of two fields with one name. An indexed list finds only the
    // names that `Index` saw.
    if (byName.empty()) {
        const auto found = std::ranges::find(fields, name, &Field::name);
        return found == fields.end() ? nullptr : &*found;
    }
    const auto found = byName.find(name);
    return found == byName.end() ? nullptr : &fields[found->second];
}

Status FieldList::Read(void* object, const DataNode& node, ReadContext& context) const
{
    if (auto status = ReadAttributes(object, node, context); !status)
        return status;
    if (auto status = ReadChildren(object, node, context); !status)
        return status;
    for (const Field& field : fields) {
        // An attribute with empty text does not count as given, but a child element of that name
        // does.
        if (field.isRequired && node.Get(field.name).empty() &&
            !std::ranges::count(node.children, field.name, &DataNode::name))
            return node.origin.Blame(fmt::format("{} needs \"{}\"", node.name, field.name));
    }
    for (const auto& rule : rules) {
        // Rules look at a filled object, so a mere check of the data skips them.
        if (const Status status = object ? rule(object) : Status{}; !status)
            return node.origin.Blame(status.Reason());
    }
    return {};
}

Status FieldList::ReadAttributes(void* object, const DataNode& node, ReadContext& context) const
{
    // Every attribute is matched to its field before any is read, and they are read in the order of the fields.
    SmallVector<std::pair<const Field*, const DataNode::Attribute*>, 16> matches;
    for (const auto& attribute : node.attributes) {
        const Field* field = Find(attribute.name);
        if (!field || !field->readText)
            return attribute.origin.Blame(fmt::format("{} has no field \"{}\"", node.name, attribute.name));
        matches.push_back({field, &attribute});
    }
    // The pointers all lead into `fields`, so sorting by address gives the order of the list.
    std::ranges::sort(matches, {}, &std::pair<const Field*, const DataNode::Attribute*>::first);
    for (const auto& [field, attribute] : matches) {
        // Links made while reading the text copy this origin, so it must be set before the call.
        context.origin = attribute->origin;
        if (const Status status = field->readText(object, attribute->value, context); !status)
            return attribute->origin.Blame(fmt::format("{}: {}", field->name, status.Reason()));
    }
    return {};
}

Status FieldList::ReadChildren(void* object, const DataNode& node, ReadContext& context) const
{
    std::vector<std::pair<const Field*, const DataNode*>> matches;
    matches.reserve(node.children.size());
    for (const DataNode& child : node.children) {
        const Field* field = Find(child.name);
        // An `Event` entry has neither reader, so data that names one is refused here as an
        // unknown field.
        if (!field || !field->readElements)
            return child.origin.Blame(fmt::format("{} has no field \"{}\"", node.name, child.name));
        matches.emplace_back(field, &child);
    }
    // A field reads all its elements at once, in the order in which they stand.
    std::ranges::stable_sort(matches, {}, &std::pair<const Field*, const DataNode*>::first);
    std::vector<const DataNode*> elements;
    // Each pass takes one run of equal fields: children a, b, a, with a listed first, are sorted
    // to a, a, b and read as {a, a}, then {b}.
    for (auto match = matches.begin(); match != matches.end();) {
        const Field* field = match->first;
        elements.clear();
        for (; match != matches.end() && match->first == field; ++match)
            elements.push_back(match->second);
        if (auto status = field->readElements(object, elements, context); !status)
            return status;
    }
    return {};
}

void FieldList::Index()
{
    byName.clear();
    // Places stay valid when the list is copied or moved, where pointers to its fields would not.
    for (std::uint32_t place = 0; place < fields.size(); ++place)
        byName.try_emplace(fields[place].name, place);
}

void FieldList::AddInherited(const FieldList& base, void* (*toBase)(void*))
{
    // Works on a copy, since the base's own list must keep its operations as they are.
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
