#pragma once

#include <fmt/format.h>

#include <optional>
#include <string>
#include <utility>

namespace Platform {

/// Why something failed, in words that a person can read.
struct Failure {
    std::string reason;
};

/// `return Fail("{}: no such file", path);`
template <class... Args>
Failure Fail(fmt::format_string<Args...> format, Args&&... args)
{
    return {fmt::format(format, std::forward<Args>(args)...)};
}

/// A value, or the reason why there is none.
template <class T>
class [[nodiscard]] Result {
public:
    template <std::convertible_to<T> U = T>
    Result(U&& value) : value(std::in_place, std::forward<U>(value))
    {
    }
    Result(Failure failure) : failure(std::move(failure)) {}

    explicit operator bool() const { return value.has_value(); }
    T& operator*() { return value.value(); }
    const T& operator*() const { return value.value(); }
    T* operator->() { return &value.value(); }
    const T* operator->() const { return &value.value(); }
    T ValueOr(T fallback) const { return value.value_or(std::move(fallback)); }

    /// The failure, to be handed on: `if (!text) return text.Error();`
    const Failure& Error() const { return failure; }
    const std::string& Reason() const { return failure.reason; }

private:
    std::optional<T> value;
    Failure failure;
};

/// Success (`return {};`), or the reason for a failure.
class [[nodiscard]] Status {
public:
    Status() = default;
    Status(Failure failure) : isOk(false), failure(std::move(failure)) {}

    explicit operator bool() const { return isOk; }
    const Failure& Error() const { return failure; }
    const std::string& Reason() const { return failure.reason; }

private:
    bool isOk = true;
    Failure failure;
};

} // namespace Platform
