#pragma once

#include "platform/scene/GameObject.h"

namespace Platform {

/// A behaviour on an object. It overrides the hooks that it needs; its constructor only sets defaults.
class Component : public Owner {
public:
    GameObject& Object() const { return *object; }

    /// The first component of that type on the same object, or none.
    template <class T>
    T* GetComponent() const
    {
        return object->GetComponent<T>();
    }

    bool IsEnabled() const { return isEnabled; }
    void SetEnabled(bool enabled);
    /// Whether it is enabled and its object is active in the hierarchy.
    bool IsRunning() const { return isRunning; }
    /// Whether it is a `Widget`, which the canvas asks of every component in every frame.
    bool IsWidget() const { return isWidget; }

    /// Called after an animation has written to its fields.
    virtual void OnFieldsAnimated() {}

protected:
    /// Set by `Widget` alone.
    bool isWidget = false;

    /// Its fields are read but its handles are not filled yet. The place to add objects that others may refer to.
    virtual void OnAttach() {}
    /// The creation hook: its whole template exists and is wired. Runs for children first, active or not.
    virtual void OnCreate() {}
    /// It has begun, or ceased, to run.
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    /// Once, before its first update.
    virtual void Start() {}
    /// At the end of the frame in which it was destroyed.
    virtual void OnDestroy() {}
    /// Components update in this order, lowest first, and otherwise in the order in which they started.
    virtual int ExecutionOrder() const { return 0; }

private:
    friend class GameObject;
    friend class ObjectBuilder;
    friend class World;

    // In every frame in which it runs. A component that does not override one is not asked again.
    virtual void Update() { wantsUpdate = false; }
    virtual void LateUpdate() { wantsLateUpdate = false; }

    void Create();
    void RefreshRunning();

    GameObject* object = nullptr;
    bool isEnabled = true;
    bool isCreated = false;
    bool isRunning = false;
    bool isStarted = false;
    bool wantsUpdate = true;
    bool wantsLateUpdate = true;
};

} // namespace Platform
