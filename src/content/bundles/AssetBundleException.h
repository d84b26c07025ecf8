#pragma once

#include "platform/base/Action.h"

#include <exception>
#include <string_view>

/// Loads content that is packed into asset bundles, from a web server, the streamed assets or the built-in resources.
/// `AssetLoader` is its entry point. It stands on the engine alone, and the game does not call it.
namespace Tessel::AssetBundle {

using Platform::Action;

enum class ErrorType { None = 0, NotFound = 1, Null = 2, Timeout = 3, NotConnected = 4 };

/// Why a load failed. It is handed to callbacks; the library never throws it.
class AssetBundleException : public std::exception {
public:
    explicit AssetBundleException(ErrorType errorType) : errorType(errorType) {}

    ErrorType GetErrorType() const { return errorType; }
    std::string_view Message() const { return what(); }
    const char* what() const noexcept override;

private:
    ErrorType errorType;
};

using ErrorCallback = std::function<void(const AssetBundleException&)>;

/// Decides about a failed bundle by calling one of the three actions, now or later.
using RetryHandlingDelegate =
    std::function<void(const AssetBundleException&, Action retryEvent, Action criticalErrorEvent, Action ignoreEvent)>;

/// Calls the callback, if there is one. What it throws is swallowed, so that everyone else who waits is still told.
void Report(const ErrorCallback& errorEvent, const AssetBundleException& exception);
void Report(const ErrorCallback& errorEvent, ErrorType errorType);

} // namespace Tessel::AssetBundle
