#pragma once

#include <atomic>

namespace Platform {

/// The one registry of process-wide objects.
namespace Singletons {

/// Destroys them all, the newest first. Each is made afresh at its next use.
void Reset();

/// Fills `slot` with a new object unless another thread already has, and remembers how to destroy it.
void* Create(std::atomic<void*>& slot, void* (*make)(), void (*destroy)(void*));

template <class T>
inline std::atomic<void*> slotOf{nullptr};

} // namespace Singletons

/// The process-wide `T`, made on first use.
template <class T>
T& Singleton()
{
    void* instance = Singletons::slotOf<T>.load(std::memory_order_acquire);
    if (!instance) {
        instance = Singletons::Create(
            Singletons::slotOf<T>, []() -> void* { return new T(); }, [](void* made) { delete static_cast<T*>(made); });
    }
    return *static_cast<T*>(instance);
}

/// The process-wide `T` if it has been made; for clean-up code that must not bring one to life.
template <class T>
T* ExistingSingleton()
{
    return static_cast<T*>(Singletons::slotOf<T>.load(std::memory_order_acquire));
}

} // namespace Platform
