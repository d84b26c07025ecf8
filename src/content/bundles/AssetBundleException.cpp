/*
 * Turns the reasons for a failed load into Japanese messages and hands failures to error
 * callbacks, logging what a callback throws instead of passing it on.
 */
#include "content/bundles/AssetBundleException.h"

#include "platform/base/Log.h"

namespace Tessel::AssetBundle {

const char* AssetBundleException::what() const noexcept
{
    switch (errorType) {
    case ErrorType::NotFound: return "リソースが見つかりません";
    case ErrorType::Null: return "リソースの取得に失敗しました";
    case ErrorType::Timeout: return "リソース取得がタイムアウトしました";
    case ErrorType::NotConnected: return "接続されていません";
    // Also covers ErrorType::None, which a loader passes to the callbacks still waiting when it is
    // released.
    default: return "リソース取得時にエラーが発生しました";
    }
}

void Report(const ErrorCallback& errorEvent, const AssetBundleException& exception)
{
    try {
        Platform::Call(errorEvent, exception);
    } catch (const std::exception& thrown) {
        Platform::Log::Warning("an error callback threw: {}", thrown.what());
    }
}

void Report(const ErrorCallback& errorEvent, ErrorType errorType)
{
    Report(errorEvent, AssetBundleException(errorType));
}

} // namespace Tessel::AssetBundle
