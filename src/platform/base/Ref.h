#pragma once

#include <concepts>
#include <cstddef>
#include <memory>

namespace Platform {

/// A destroyed object keeps its memory until the frame's end, so code that is running inside it can finish.
enum class Life { Alive, Destroyed, Freed };

[[noreturn]] void ReportEmptyRef();

/// A weak handle to an `Owner` (an object, a component, a command): it reads as empty once its target is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <std::derived_from<T> U>
    Ref(U* target) : target(target), life(target ? target->LifeToken() : nullptr)
    {
    }
    template <std::derived_from<T> U>
    Ref(U& target) : Ref(&target)
    {
    }
    template <class U>
    Ref(const Ref<U>& other) requires(!std::same_as<T, U> && std::derived_from<U, T>) : Ref(other.Get())
    {
    }

    /// The target, or none when there never was one or it has been destroyed.
    T* Get() const { return life && *life == Life::Alive ? target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }

    /// For a target that is known to be there. Using one whose memory has gone stops the process.
    T* operator->() const
    {
        if (!life || *life == Life::Freed)
            ReportEmptyRef();
        return target;
    }
    T& operator*() const { return *operator->(); }

    /// The same target as a more derived type, or empty when it is not one.
    template <class U>
    Ref<U> As() const
    {
        return dynamic_cast<U*>(Get());
    }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* target = nullptr;
    std::shared_ptr<const Life> life;
};

template <class T>
Ref(T*) -> Ref<T>;

} // namespace Platform
