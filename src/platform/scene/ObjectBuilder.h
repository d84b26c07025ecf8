#pragma once

#include "platform/scene/ComponentRegistry.h"

namespace Platform {

/// Makes one tree of objects from its description: first the objects and their fields, then the handles between them.
class ObjectBuilder {
public:
    /// Reads every field of the description without making anything.
    static Status Check(const DataNode& node, ReadContext& context);
    static std::shared_ptr<const DataNode> DefinitionOf(const GameObject& object);

    ObjectBuilder(const std::shared_ptr<const DataNode>& definition, Ref<GameObject> parent);

    /// The tree before any creation hook has run, for a tool that inspects it.
    GameObject& Root() const { return *root; }

    /// Logs what went wrong, and runs the creation hooks.
    Ref<GameObject> BringToLife();
    /// Destroys the tree, and gives what went wrong.
    std::vector<Failure> Abandon();

private:
    void Build(GameObject& object, const std::shared_ptr<const DataNode>& definition);
    void AddComponent(GameObject& object, const DataNode& node);
    void Note(const Status& status);

    Ref<GameObject> root;
    /// Children before their parents.
    std::vector<Ref<Component>> components;
    std::vector<std::pair<GameObject*, ReadContext::Link>> links;
    std::vector<Failure> failures;
};

} // namespace Platform
