#pragma once

#include "platform/base/Result.h"

#include <filesystem>

namespace Packer {

/// Packs the bundles that `source`/bundles.xml lists (docs/asset-bundles.md) into `destination`, with their manifest.
/// The files are named as the built-in "AssetBundleConfig" asks.
Platform::Status PackBundles(const std::filesystem::path& source, const std::filesystem::path& destination);

} // namespace Packer
