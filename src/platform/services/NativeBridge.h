#pragma once

#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace Platform {

/// A call of a static method in the application's native part, such as its local notifications.
struct NativeCall {
    std::string className;
    std::string method;
    std::vector<std::variant<int, std::string>> arguments;

    bool operator==(const NativeCall&) const = default;
};

/// The way into the native part. A desktop has none, and calls then do nothing.
struct NativeBridge {
    std::function<void(const NativeCall&)> handler;

    void Call(const NativeCall& call) const
    {
        if (handler)
            handler(call);
    }
};

} // namespace Platform
