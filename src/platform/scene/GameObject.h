#pragma once

#include "platform/base/Enum.h"
#include "platform/data/Describe.h"
#include "platform/scene/Transform.h"
#include "platform/streams/Owner.h"

#include <ranges>
#include <string>

namespace Platform {

class Component;
struct DataNode;

/// What a camera may choose to see or leave out.
NAMED_ENUM(Layer, Default, UI, CutScene);

/// A node of the scene tree: a named, placed thing that owns its components and its children.
class GameObject final : public Owner, public Transform {
public:
    static void Describe(Fields<GameObject>& fields);

    /// An empty object under `parent`, or at the top of the active scene.
    static GameObject& Create(std::string name, Ref<GameObject> parent = {});
    ~GameObject() override;

    /// Takes it and all below it out of the game at once: they stop running and drawing, their handles turn empty and
    /// their subscriptions end. Their `OnDestroy` hooks run, and their memory goes, at the frame's end.
    void Destroy();
    void DestroyChildren();

    /// Its own switch; it runs and draws only if that of every parent is on too.
    bool IsActive() const { return isActive; }
    bool IsActiveInHierarchy() const { return isActiveInHierarchy; }
    void SetActive(bool active);

    /// Puts it and all below it on the layer.
    void SetLayerRecursively(Layer value);

    GameObject* Parent() const { return parent; }
    /// Makes it the last child of `newParent`, or of the active scene, keeping its local placement unless told not to.
    void SetParent(Ref<GameObject> newParent, bool keepWorldPlacement = false);
    int SiblingIndex() const;
    /// Later siblings are drawn over earlier ones.
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    bool IsWithin(const GameObject& ancestor) const;
    /// The names from its scene down to it, for messages.
    std::string Path() const;

    /// Its children, in order. Do not add, move or destroy any while walking this view.
    auto Children() const
    {
        return children | std::views::transform([](const auto& child) -> GameObject& { return *child; });
    }
    int ChildCount() const { return static_cast<int>(children.size()); }
    GameObject& Child(int index) const { return *children.at(static_cast<size_t>(index)); }
    /// Everything below it, depth first.
    std::vector<GameObject*> Descendants() const;
    /// The nearest descendant of that name. In "Header/Title" each name is looked for below the one before.
    GameObject* Find(std::string_view path) const;

    template <class T, class... Args>
    T& AddComponent(Args&&... args)
    {
        return static_cast<T&>(Adopt(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    /// Its first component of that type, or none.
    template <class T>
    T* GetComponent() const
    {
        for (const auto& component : components) {
            if (T* match = dynamic_cast<T*>(component.get()))
                return match;
        }
        return nullptr;
    }

    /// The first on it or below it, depth first, active or not.
    template <class T>
    T* GetComponentInChildren() const
    {
        T* match = GetComponent<T>();
        for (size_t i = 0; !match && i < children.size(); ++i)
            match = children[i]->GetComponentInChildren<T>();
        return match;
    }

    /// All on it or below it, depth first, active or not.
    template <class T>
    std::vector<T*> GetComponentsInChildren() const
    {
        std::vector<T*> matches;
        CollectComponents(matches);
        return matches;
    }

    /// The nearest on it or above it.
    template <class T>
    T* GetComponentInParent() const
    {
        T* match = GetComponent<T>();
        return match || !parent ? match : parent->GetComponentInParent<T>();
    }

    std::string name;
    std::string tag;
    /// A new object starts on its parent's layer.
    Layer layer = Layer::Default;

private:
    friend class ObjectBuilder;
    friend class World;

    GameObject();
    GameObject& AddChild(std::string childName);
    void Attach(std::unique_ptr<GameObject> child);
    std::unique_ptr<GameObject> Detach();
    Component& Adopt(std::unique_ptr<Component> component);
    void RefreshActivity();
    void EndLives();
    void InvalidateChildren() override;

    template <class T>
    void CollectComponents(std::vector<T*>& matches) const
    {
        for (const auto& component : components) {
            if (T* match = dynamic_cast<T*>(component.get()))
                matches.push_back(match);
        }
        for (const auto& child : children)
            child->CollectComponents(matches);
    }

    GameObject* parent = nullptr;
    std::vector<std::unique_ptr<GameObject>> children;
    std::vector<std::unique_ptr<Component>> components;
    /// What it was built from, so that it can be copied.
    std::shared_ptr<const DataNode> definition;
    bool isActive = true;
    bool isActiveInHierarchy = true;
};

} // namespace Platform
