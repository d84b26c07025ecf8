#pragma once

#include "platform/assets/AssetCache.h"
#include "platform/assets/AssetFiles.h"

namespace Platform {

/// A zip of asset files, laid out as in the asset folder. While it is open, other assets and scene loads find its
/// files too. What has been loaded from it stays valid after it is closed.
class AssetBundle {
public:
    /// Neither a bundle nor what it unpacks to may be larger.
    static constexpr size_t sizeLimit = 64 << 20;

    static Result<std::shared_ptr<AssetBundle>> Open(std::string_view zip);
    /// The bundle of these files; the same files always give the same bytes.
    static Result<std::string> Pack(const AssetFiles::FileSet& files);
    /// The 128-bit content hash, as 32 hexadecimal digits.
    static std::string HashOf(std::string_view bytes);

    explicit AssetBundle(AssetFiles::FileSet files);

    /// The asset whose file is, or ends in, `name` with the type's extension; none if there is no such asset.
    Asset<void> LoadAsset(const AssetType& type, std::string_view name) const;

    bool IsOpen() const { return files != nullptr; }
    void Close() { files.reset(); }

private:
    std::shared_ptr<const AssetFiles::FileSet> files;
    std::string prefix;
};

/// Whether a name can stand in a path or an address without changing what that means.
bool IsPlainName(std::string_view name);
/// Plain names parted by slashes.
bool IsPlainPath(std::string_view path);

} // namespace Platform
