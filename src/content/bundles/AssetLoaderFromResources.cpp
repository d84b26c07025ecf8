#include "content/bundles/AssetLoaderFromResources.h"

#include "content/bundles/AssetBundleLog.h"
#include "content/bundles/AssetLoader.h"
#include "platform/base/Singletons.h"
#include "platform/system/Jobs.h"

namespace Tessel::AssetBundle {
namespace {

using namespace Platform;

struct ResourceLoads {
    int loadingCount = 0;
};

void LoadResources(const LoadOrder& order, const std::string& resourcePath, const AssetCallback& completedEvent,
                   size_t variantIndex)
{
    ++Singleton<ResourceLoads>().loadingCount;
    const auto load = [type = order.type, resourcePath] {
        return AssetCache::Load(*type, "resources/", resourcePath).ValueOr(nullptr);
    };
    Jobs::Compute(Jobs::Lane::Assets, load, [=](const Asset<void>& asset) {
        --Singleton<ResourceLoads>().loadingCount;
        const std::vector<std::string>& variants = AssetLoader::Variants();
        if (asset) {
            Call(completedEvent, asset);
            AssetBundleLog::Succeeded(resourcePath, {}, false);
        } else if (variantIndex < variants.size() && IsPlainName(variants[variantIndex])) {
            const std::string next = AssetLoaderFromResources::NextVariantPath(resourcePath, variants[variantIndex]);
            LoadResources(order, next, completedEvent, variantIndex + (next.find('.') == next.npos ? 1 : 0));
        } else {
            Report(order.errorEvent, ErrorType::Null);
            AssetBundleLog::Error("Null", resourcePath);
        }
    });
}

} // namespace

std::string AssetLoaderFromResources::NextVariantPath(std::string_view path, std::string_view variant)
{
    std::vector<std::string> segments;
    std::optional<size_t> lastWithVariant;
    for (const std::string_view segment : Split(path, '/')) {
        if (segment.find('.') != segment.npos)
            lastWithVariant = segments.size();
        segments.emplace_back(segment.substr(0, segment.find('.')));
    }
    if (const size_t next = lastWithVariant ? *lastWithVariant + 1 : 0; next < segments.size())
        segments[next] += fmt::format(".{0}", variant);
    return fmt::format("{}", fmt::join(segments, "/"));
}

bool AssetLoaderFromResources::IsLoading() const
{
    return Singleton<ResourceLoads>().loadingCount > 0;
}

void AssetLoaderFromResources::Initialize(Action completedEvent, ErrorCallback)
{
    Call(completedEvent);
}

void AssetLoaderFromResources::Load(LoadOrder order, std::string assetName, AssetCallback completedEvent)
{
    order.assetBundleName = fmt::format("{0}/{1}", order.assetBundleName, assetName);
    Load(std::move(order), std::move(completedEvent));
}

void AssetLoaderFromResources::Load(LoadOrder order, AssetCallback completedEvent)
{
    LoadResources(order, order.assetBundleName, completedEvent, 0);
}

void AssetLoaderFromResources::LoadScene(std::string, std::string sceneName, SceneMode sceneMode,
                                         SceneCallback completedEvent, ErrorCallback errorEvent)
{
    Scenes::Load(std::move(sceneName), sceneMode, [=](const SceneHandle& scene) {
        if (scene)
            Call(completedEvent, scene);
        else
            Report(errorEvent, ErrorType::Null);
    });
}

Record AssetLoaderFromResources::Download(const std::string&, Action completedEvent, ErrorCallback,
                                          RetryHandlingDelegate)
{
    Call(completedEvent);
    return nullptr;
}

} // namespace Tessel::AssetBundle
