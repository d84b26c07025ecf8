#pragma once

#include <functional>
#include <utility>

namespace Platform {

/// A callback that takes and gives nothing; it may be empty.
using Action = std::function<void()>;

/// Calls the callback unless it is empty.
template <class... Params, class... Args>
void Call(const std::function<void(Params...)>& callback, Args&&... args)
{
    if (callback)
        callback(std::forward<Args>(args)...);
}

/// Empties a stored callback and then calls it, so that it runs once and may safely destroy what stored it.
template <class... Params, class... Args>
void CallOnce(std::function<void(Params...)>& callback, Args&&... args)
{
    Call(std::exchange(callback, nullptr), std::forward<Args>(args)...);
}

} // namespace Platform
