/*
 * Turns a parsed description into a living tree of objects. The constructor builds objects and
 * components, runs OnAttach and only then binds the handles, since a handle may name an object
 * described later. Problems met on the way are gathered as failures and do not stop the build. The
 * caller then finishes with BringToLife, which logs them and runs the hooks, or with Abandon,
 * which destroys the tree and hands them over. Check walks the same description without objects
 * and stops at the first problem.
 */
#include "platform/scene/ObjectBuilder.h"

#include "platform/base/Log.h"

namespace Platform {
namespace {

constexpr std::string_view enabledAttribute = "enabled";

/// Reads a component's element: `enabled`, which every component has, and then its own fields.
Status ReadComponent(Component* component, const DataNode& node, ReadContext& context)
{
    const ComponentType* type = ComponentRegistry::Find(node.name);
    if (!type)
        return node.origin.Blame(fmt::format("there is no component \"{}\"", node.name));
    // The cast to void* gives the address of the whole object, whichever base the pointer is to;
    // the null that Check passes stays null.
    if (!node.Find(enabledAttribute))
        return type->fields().Read(dynamic_cast<void*>(component), node, context);

    // An element with `enabled` passes through here twice. The attribute is taken off a copy, so
    // the second pass finds none and reads the component's own fields.
    DataNode rest = node;
    bool isEnabled = true;
    if (const Status status = ParseValue(rest.Take(enabledAttribute), isEnabled); !status)
        return node.origin.Blame(status.Reason());
    if (component)
        component->SetEnabled(isEnabled);
    return ReadComponent(component, rest, context);
}

bool BindTo(GameObject& object, const ReadContext::Link& link)
{
    return link.bind(object) ||
           std::ranges::any_of(object.Components(), [&](const auto& component) { return link.bind(*component); });
}

/// Binds the nearest object below `scope` that has the link's path and is, or carries, the wanted type.
bool BindBelow(GameObject& scope, std::string_view path, const ReadContext::Link& link)
{
    // "Panel/Title" finds the nearest Panel, then a Title at any depth below it. When that Panel
    // has none, the search goes on to the next one.
    const size_t slash = path.find('/');
    std::vector<GameObject*> queue{&scope};
    // Breadth first, so that nearer objects win. An index is used because the queue grows inside
    // the loop, which would invalidate iterators.
    for (size_t i = 0; i < queue.size(); ++i) {
        for (GameObject& child : queue[i]->Children()) {
            if (child.name == path.substr(0, slash) &&
                (slash == path.npos ? BindTo(child, link) : BindBelow(child, path.substr(slash + 1), link)))
                return true;
            queue.push_back(&child);
        }
    }
    return false;
}

/// Looks below the object that holds the link, then below each of its parents in turn, up to its scene.
Status Bind(GameObject& holder, const ReadContext::Link& link)
{
    if (link.path == "." && BindTo(holder, link))
        return {};
    // The topmost object has no parent and ends the walk unsearched, so a link cannot reach into
    // another scene. At each level, what lies below is tried before the level's own name.
    for (GameObject* scope = &holder; scope->Parent(); scope = scope->Parent()) {
        if (BindBelow(*scope, link.path, link) || (scope->name == link.path && BindTo(*scope, link)))
            return {};
    }
    return link.origin.Blame(fmt::format("there is no {} named \"{}\"", TypeName(*link.type), link.path));
}

} // namespace

Status ObjectBuilder::Check(const DataNode& node, ReadContext& context)
{
    if (Status status = FieldsOf<GameObject>().ReadAttributes(nullptr, node, context); !status)
        return status;
    for (const DataNode& child : node.children) {
        if (Status status = child.name == "Object" ? Check(child, context) : ReadComponent(nullptr, child, context);
            !status)
            return status;
    }
    return {};
}

std::shared_ptr<const DataNode> ObjectBuilder::DefinitionOf(const GameObject& object)
{
    if (!object.definition)
        Log::Fatal(fmt::format("{} was made in code and cannot be copied", object.Path()));
    return object.definition;
}

ObjectBuilder::ObjectBuilder(const std::shared_ptr<const DataNode>& definition, Ref<GameObject> parent)
    : root(GameObject::Create("", std::move(parent)))
{
    Build(*root, definition);
    // Handles are still unbound here, so OnAttach cannot rely on them.
    for (const Ref<Component>& component : components)
        component->OnAttach();
    for (const auto& [holder, link] : links)
        Note(Bind(*holder, link));
}

Ref<GameObject> ObjectBuilder::BringToLife()
{
    for (const Failure& failure : failures)
        Log::Error("{}", failure.reason);
    // Two passes, so that the whole tree has been through Create before RefreshRunning is called
    // on the first component.
    for (const Ref<Component>& component : components)
        component->Create();
    for (const Ref<Component>& component : components)
        component->RefreshRunning();
    return root;
}

std::vector<Failure> ObjectBuilder::Abandon()
{
    root->Destroy();
    return std::move(failures);
}

void ObjectBuilder::Build(GameObject& object, const std::shared_ptr<const DataNode>& definition)
{
    ReadContext context;
    object.definition = definition;
    Note(FieldsOf<GameObject>().ReadAttributes(&object, *definition, context));
    for (const DataNode& child : definition->children) {
        // The pointer is to the child but shares ownership of the whole description, which thus
        // lives as long as any object made from a part of it.
        if (child.name == "Object")
            Build(object.AddChild(""), {definition, &child});
    }
    for (const DataNode& child : definition->children) {
        if (child.name != "Object")
            AddComponent(object, child);
    }
}

void ObjectBuilder::AddComponent(GameObject& object, const DataNode& node)
{
    // The lookup is used unchecked: Template runs Check, which refuses unknown component names,
    // before it keeps a description.
    Component& component = *object.components.emplace_back(ComponentRegistry::Find(node.name)->make());
    component.object = &object;
    components.emplace_back(component);

    ReadContext context;
    const Status status = ReadComponent(&component, node, context);
    Note(status);
    // A component that failed to read gives up all its links, so its one failure is not followed
    // by others about its handles.
    for (ReadContext::Link& link : std::span(context.links).first(status ? context.links.size() : 0))
        links.emplace_back(&object, std::move(link));
}

void ObjectBuilder::Note(const Status& status)
{
    if (!status)
        failures.push_back(status.Error());
}

} // namespace Platform
