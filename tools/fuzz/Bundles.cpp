/*
 * Feeds raw input to the asset bundle opener and the manifest parser. The larger bundle seed
 * carries the manifest seed inside it, so both readers can reach the manifest code from their
 * first inputs.
 */
#include "fuzz/Readers.h"
#include "platform/base/Log.h"
#include "platform/bundles/AssetBundle.h"
#include "platform/bundles/AssetBundleManifest.h"

namespace Fuzz {
namespace {

using namespace Platform;

std::string ManifestSeed()
{
    const std::string hash = AssetBundle::HashOf("");
    return AssetBundleManifest::ToXml({{"a", hash, {"b", "c/d"}}, {"b", hash, {"c/d"}}, {"c/d", hash, {}}});
}

std::vector<std::string> BundleSeeds()
{
    return {*AssetBundle::Pack({{"a", ""}}),
            *AssetBundle::Pack({{"list.xml", ManifestSeed()}, {"pictures/a.png", "x"}})};
}

void ReadBundle(std::string_view zip)
{
    if (AssetBundle::Open(zip))
        std::ignore = AssetBundleManifest::Load("list.xml");
}

void ReadManifest(std::string_view xml)
{
    const auto read = AssetBundleManifest::Parse(xml);
    if (!read)
        return;
    // The walk starts at "a" because the seeds name a bundle so, which there leads to "b" and
    // "c/d". An accepted manifest must never list a bundle among its own dependencies.
    for (const std::string& name : (*read)->GetAllDependencies("a")) {
        if (name == "a" || !IsPlainPath(name) || !IsPlainName((*read)->GetAssetBundleHash(name)))
            Log::Fatal(fmt::format("the manifest lets \"{}\" through", name));
    }
}

} // namespace

const Reader bundle{BundleSeeds, ReadBundle};
const Reader manifest{[] { return std::vector{ManifestSeed()}; }, ReadManifest};

} // namespace Fuzz
