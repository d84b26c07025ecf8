#pragma once

#include "platform/assets/Asset.h"
#include "platform/base/Result.h"
#include "platform/data/Describe.h"

#include <map>
#include <vector>

namespace Platform {

/// Lists the bundles of one build with their content hashes and what they depend on. Its names are in lower case.
class AssetBundleManifest {
public:
    struct Bundle {
        static void Describe(Fields<Bundle>& fields);

        std::string name;
        std::string hash;
        /// The bundles that it needs directly.
        std::vector<std::string> dependencies;
    };

    static void Describe(Fields<AssetBundleManifest>& fields);

    /// A manifest comes from outside: unsafe names, unknown dependencies and cycles are refused.
    static Result<Asset<AssetBundleManifest>> Load(const std::string& path);
    static Result<Asset<AssetBundleManifest>> Parse(std::string_view xml);
    static std::string ToXml(const std::vector<Bundle>& bundles);

    /// The bundles that it needs, directly or not.
    std::vector<std::string> GetAllDependencies(std::string_view name) const;
    /// Empty for a bundle that is not listed.
    std::string GetAssetBundleHash(std::string_view name) const;

private:
    const Bundle* Find(std::string_view name) const;
    Status Index();

    std::vector<Bundle> bundles;
    std::map<std::string, size_t, std::less<>> indexByName;
};

std::string ToLower(std::string_view text);

} // namespace Platform
