/*
 * Works the files that a data file uses into one tree of nodes, from which fields are then read.
 * `Expand` finishes a node's children first, then copies the file the node uses, fills in that
 * copy's parameters, expands it in turn, and lays the node over it. Parameters are bound before a
 * copy is expanded, so they can also choose what it uses itself. Slots stay in the tree until all
 * of this is done, because the overlay reads them.
 */
#include "platform/data/Documents.h"

#include "platform/assets/AssetCache.h"
#include "platform/assets/AssetFiles.h"
#include "platform/base/Strings.h"

#include <algorithm>
#include <span>

namespace Platform {
namespace {

constexpr int longestChainOfUses = 24;

Status Expand(DataNode& node, int depth);

Result<Asset<void>> ParseFile(const std::string& path)
{
    const auto text = AssetFiles::Read(path);
    auto root = text ? DataNode::Parse(*text, path) : text.Error();
    if (!root)
        return root.Error();
    return std::make_shared<const DataNode>(std::move(*root));
}

/// A copy of a file's root as it is written. Kit templates are used hundreds of times, so the parse is cached.
Result<DataNode> ReadSource(std::string_view folder, std::string_view name, std::string_view extension)
{
    const auto cached = AssetCache::Load({typeid(DataNode), "", extension, ParseFile}, folder, name);
    // The copy lets the caller change its tree while the cached one stays as parsed.
    return cached ? Result<DataNode>(*static_cast<const DataNode*>(cached->get())) : cached.Error();
}

bool IsObject(const DataNode& node)
{
    return node.name == "Object" || node.name == "Scene";
}

/// A value that is nothing but a parameter left empty is dropped, so that the field keeps its default.
void Substitute(DataNode& node, const DataNode& params)
{
    std::erase_if(node.attributes, [&](DataNode::Attribute& attribute) {
        if (attribute.value.find('$') == std::string::npos)
            return false;
        // With an empty w, "$w" drops its attribute, while "${w}px" stays as "px". A value that is
        // wholly a parameter also takes its origin, so errors point to where it was written.
        if (const auto* whole = attribute.value.starts_with('$') ? params.Find(attribute.value.substr(1)) : nullptr) {
            attribute = {attribute.name, whole->value, whole->origin};
            return attribute.value.empty();
        }
        for (const auto& param : params.attributes)
            attribute.value = ReplaceAll(attribute.value, "${" + param.name + "}", param.value);
        return false;
    });
    for (DataNode& child : node.children)
        Substitute(child, params);
}

/// Fills in the parameters of `root`, taking those that `user` passes out of its attributes.
void BindParams(DataNode& root, DataNode& user)
{
    const auto declared = std::ranges::find(root.children, "Params", &DataNode::name);
    if (declared == root.children.end())
        return;
    DataNode params = std::move(*declared);
    root.children.erase(declared);
    for (auto& param : params.attributes) {
        // Taken away from the user, so that the overlay does not add it as an ordinary attribute.
        // A value passed empty still replaces the default.
        if (user.Find(param.name))
            param = {param.name, user.Take(param.name), user.origin};
    }
    Substitute(root, params);
}

DataNode* FindObject(DataNode& root, std::string_view path)
{
    const size_t slash = path.find('/');
    std::vector<DataNode*> queue{&root};
    // Searches breadth first, so the nearest object wins. Each part of "A/B" may lie at any depth
    // below the one before, but the first A decides: if it has no B, no other A is tried.
    for (size_t i = 0; i < queue.size(); ++i) {
        for (DataNode& child : queue[i]->children) {
            if (IsObject(child) && child.Get("name") == path.substr(0, slash))
                return slash == path.npos ? &child : FindObject(child, path.substr(slash + 1));
            queue.push_back(&child);
        }
    }
    return nullptr;
}

Status Overlay(DataNode& base, DataNode top);

/// What in `base` the element `child` changes: a component of its type, or an object of its name.
DataNode* FindCounterpart(DataNode& base, const DataNode& child, size_t inheritedCount)
{
    // Looks at inherited children only, so two new components of a type that the base lacks stay
    // two. An object without a name matches nothing and is added.
    for (DataNode& candidate : std::span(base.children).first(inheritedCount)) {
        if (candidate.name == child.name &&
            (!IsObject(child) || (child.Find("name") && candidate.Get("name") == child.Get("name"))))
            return &candidate;
    }
    return nullptr;
}

Status OverlayObjectChild(DataNode& base, DataNode child, size_t inheritedCount)
{
    if (child.name == "Override") {
        const std::string path = child.Take("path");
        DataNode* target = FindObject(base, path);
        return target ? Overlay(*target, std::move(child))
                      : child.origin.Blame(fmt::format("no object \"{}\" to override", path));
    }
    if (DataNode* counterpart = FindCounterpart(base, child, inheritedCount))
        return Overlay(*counterpart, std::move(child));
    // The slot takes added objects; components go to the base itself.
    DataNode* parent = IsObject(child) && base.Find("slot") ? FindObject(base, base.Get("slot")) : &base;
    if (!parent)
        return base.origin.Blame(fmt::format("no object \"{}\" to be the slot", base.Get("slot")));
    parent->children.push_back(std::move(child));
    return {};
}

Status Overlay(DataNode& base, DataNode top)
{
    const size_t inheritedCount = base.children.size();
    for (DataNode& child : top.children) {
        if (!IsObject(base))
            base.children.push_back(std::move(child));
        else if (auto status = OverlayObjectChild(base, std::move(child), inheritedCount); !status)
            return status;
    }
    // Comes after the children, because a slot set here is for those who use this node, while its
    // own children belong in the slot of the base.
    for (auto& attribute : top.attributes)
        base.Set(std::move(attribute));
    return {};
}

Status ExpandChildren(DataNode& node, int depth)
{
    std::vector<DataNode> children;
    for (DataNode& child : node.children) {
        const bool isInclude = child.name == "Include";
        if (auto status = Expand(child, depth); !status)
            return status;
        // The Include itself vanishes, and its children take its place in order.
        if (isInclude)
            std::ranges::move(child.children, std::back_inserter(children));
        else
            children.push_back(std::move(child));
    }
    node.children = std::move(children);
    return {};
}

Status Expand(DataNode& node, int depth)
{
    if (auto status = ExpandChildren(node, depth); !status || !node.Find("use"))
        return status;
    // The depth grows with each file used, not with nesting. A chain of 25 uses passes, and a
    // circle ends here.
    if (depth > longestChainOfUses)
        return node.origin.Blame("files use each other in a circle");

    auto base = ReadSource(node.name == "Object" ? "templates/" : "", node.Take("use"), ".xml");
    if (!base)
        return node.origin.Blame(base.Reason());
    BindParams(*base, node);
    if (auto status = Expand(*base, depth + 1); !status)
        return status;
    // `Overlay` goes by the base's name to tell objects from other elements, so it has to be the
    // user's by then.
    base->name = node.name;
    base->origin = node.origin;
    if (auto status = Overlay(*base, std::move(node)); !status)
        return status;
    node = std::move(*base);
    return {};
}

void ForgetSlots(DataNode& node)
{
    if (IsObject(node))
        node.Take("slot");
    std::ranges::for_each(node.children, ForgetSlots);
}

} // namespace

Status ExpandDocument(DataNode& node)
{
    DataNode nobody;
    // Nobody passes anything here, so the document's own parameters take their defaults.
    BindParams(node, nobody);
    Status status = Expand(node, 0);
    ForgetSlots(node);
    return status;
}

Result<DataNode> LoadDocument(const std::string& path)
{
    auto root = ReadSource("", path, "");
    // A failed read skips the expansion and is returned below.
    if (const Status status = root ? ExpandDocument(*root) : Status{}; !status)
        return status.Error();
    return root;
}

Status ReadDataFile(const std::string& path, const FieldList& fields, void* object)
{
    const auto root = LoadDocument(path);
    if (!root)
        return root.Error();
    ReadContext context;
    return fields.Read(object, *root, context);
}

} // namespace Platform
