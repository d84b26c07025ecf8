#pragma once

#include "core/base/Namespaces.h"
#include "platform/base/Singletons.h"
#include "platform/base/Strings.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Template.h"

namespace CommonLibrary {

/// The base of a component of which one copy is registered at a time: the first that is made while there is none.
/// It lives and dies with its scene, unless `CreateInstance` made it.
template <class T, class Base = Component>
class SingletonComponent : public Base {
public:
    /// The registered copy, or empty; it never makes one.
    static Ref<T> Instance() { return Singleton<Registration>().instance; }
    static bool IsValid() { return static_cast<bool>(Instance()); }

    /// Unless a copy is registered, makes one on a new object that lives across scene loads.
    static T& CreateInstance()
    {
        return IsValid() ? *Instance()
                         : GameObject::Create(FullTypeName(typeid(T)), Scenes::Persistent()).AddComponent<T>();
    }

protected:
    // Ahead of every creation hook, so that the rest of its scene can already count on it.
    void OnAttach() final
    {
        if (!IsValid())
            Singleton<Registration>().instance = static_cast<T*>(this);
    }

private:
    struct Registration {
        Ref<T> instance;
    };
};

/// A copy of the built-in template of that name, kept across scene loads. The game cannot run without it.
GameObject& InstantiateManager(const std::string& templateName);
/// Loads the built-in template of that name off the main thread, then calls `make` in a later frame.
void PrepareManager(const std::string& templateName, Action make);

/// The base of a manager that is made, on first use, from the built-in template of its own name.
template <class T, class Base = Component>
class TemplateSingleton : public SingletonComponent<T, Base> {
    using Registered = SingletonComponent<T, Base>;

public:
    static T& Instance()
    {
        if (!Registered::IsValid())
            InstantiateManager(TypeName(typeid(T)));
        return *Registered::Instance();
    }
    static T& CreateInstance() { return Instance(); }
    /// Makes it in a coming frame, once its template has loaded in the background, unless it is made first.
    static void Prepare()
    {
        PrepareManager(TypeName(typeid(T)), [] { Instance(); });
    }
};

} // namespace CommonLibrary
