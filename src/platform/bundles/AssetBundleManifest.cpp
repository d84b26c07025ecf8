#include "platform/bundles/AssetBundleManifest.h"

#include "platform/bundles/AssetBundle.h"
#include "platform/data/Fields.h"

#include <set>

namespace Platform {
namespace {

// Requests and releases recurse along the dependencies, so a manifest may not be arbitrarily deep.
constexpr size_t mostBundles = 2000;
constexpr size_t hashLength = 32;

} // namespace

void AssetBundleManifest::Bundle::Describe(Fields<Bundle>& fields)
{
    fields.Require("name", &Bundle::name);
    fields.Require("hash", &Bundle::hash);
    fields.Add("dependencies", &Bundle::dependencies);
}

void AssetBundleManifest::Describe(Fields<AssetBundleManifest>& fields)
{
    fields.Add("Bundle", &AssetBundleManifest::bundles);
}

Result<Asset<AssetBundleManifest>> AssetBundleManifest::Load(const std::string& path)
{
    const auto xml = AssetFiles::Read(path);
    return xml ? Parse(*xml) : xml.Error();
}

Result<Asset<AssetBundleManifest>> AssetBundleManifest::Parse(std::string_view xml)
{
    const auto root = DataNode::Parse(xml, "manifest");
    if (!root)
        return root.Error();
    const auto manifest = std::make_shared<AssetBundleManifest>();
    ReadContext context;
    if (const Status status = FieldsOf<AssetBundleManifest>().Read(manifest.get(), *root, context); !status)
        return status.Error();
    if (const Status status = manifest->Index(); !status)
        return status.Error();
    return manifest;
}

std::string AssetBundleManifest::ToXml(const std::vector<Bundle>& bundles)
{
    std::string xml = "<AssetBundleManifest>\n";
    for (const Bundle& bundle : bundles)
        xml += fmt::format("  <Bundle name=\"{}\" hash=\"{}\" dependencies=\"{}\"/>\n", bundle.name, bundle.hash,
                           fmt::join(bundle.dependencies, " "));
    return xml + "</AssetBundleManifest>\n";
}

std::vector<std::string> AssetBundleManifest::GetAllDependencies(std::string_view name) const
{
    std::vector<std::string> all;
    std::set<std::string_view> seen;
    const auto addNeedsOf = [&](const Bundle* bundle) {
        for (const std::string& needed : bundle ? std::span(bundle->dependencies) : std::span<const std::string>()) {
            if (seen.insert(needed).second)
                all.push_back(needed);
        }
    };
    addNeedsOf(Find(name));
    for (size_t i = 0; i < all.size(); ++i)
        addNeedsOf(Find(all[i]));
    return all;
}

std::string AssetBundleManifest::GetAssetBundleHash(std::string_view name) const
{
    const Bundle* bundle = Find(name);
    return bundle ? bundle->hash : "";
}

const AssetBundleManifest::Bundle* AssetBundleManifest::Find(std::string_view name) const
{
    const auto found = indexByName.find(ToLower(name));
    return found == indexByName.end() ? nullptr : &bundles[found->second];
}

Status AssetBundleManifest::Index()
{
    if (bundles.size() > mostBundles)
        return Fail("the manifest lists too many bundles");
    for (const Bundle& bundle : bundles) {
        const bool isHash =
            bundle.hash.size() == hashLength && bundle.hash.find_first_not_of("0123456789abcdef") == std::string::npos;
        if (!isHash || !IsPlainPath(bundle.name) || bundle.name != ToLower(bundle.name) ||
            !indexByName.emplace(bundle.name, indexByName.size()).second)
            return Fail("the manifest holds a bad name or hash");
    }

    // A bundle is settled once all that it needs is; those in a cycle, or that need something unlisted, never are.
    std::set<std::string_view> settled;
    const auto isSettled = [&settled](const std::string& name) { return settled.contains(name); };
    for (size_t before = bundles.size(); settled.size() != before;) {
        before = settled.size();
        for (const Bundle& bundle : bundles) {
            if (!isSettled(bundle.name) && std::ranges::all_of(bundle.dependencies, isSettled))
                settled.insert(bundle.name);
        }
    }
    return settled.size() == bundles.size() ? Status{}
                                            : Fail("the manifest's dependencies form a cycle or are not listed");
}

std::string ToLower(std::string_view text)
{
    std::string lower(text);
    for (char& c : lower)
        c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    return lower;
}

} // namespace Platform
