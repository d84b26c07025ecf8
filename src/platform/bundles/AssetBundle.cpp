#include "platform/bundles/AssetBundle.h"

#include "platform/base/Log.h"
#include "platform/base/Strings.h"

#include <mbedtls/sha256.h>
#include <zip.h>

#include <array>

namespace Platform {
namespace {

using Zip = std::unique_ptr<zip_t, void (*)(zip_t*)>;
using ZipSource = std::unique_ptr<zip_source_t, void (*)(zip_source_t*)>;

ZipSource SourceOver(std::string_view bytes)
{
    return {zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr), zip_source_free};
}

/// The archive shares the source, which stays the caller's.
Zip OpenZip(const ZipSource& source, int flags)
{
    Zip zip(source ? zip_open_from_source(source.get(), flags, nullptr) : nullptr, zip_discard);
    if (zip)
        zip_source_keep(source.get());
    return zip;
}

bool ReadEntry(zip_t& zip, zip_uint64_t index, std::string& content)
{
    const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(zip_fopen_index(&zip, index, 0), zip_fclose);
    return file && zip_fread(file.get(), content.data(), content.size()) == std::ssize(content);
}

bool AddEntry(zip_t& zip, const std::string& path, std::string_view content)
{
    constexpr zip_uint16_t firstDayOf1980 = 1 << 5 | 1;
    zip_source_t* source = SourceOver(content).release();
    const zip_int64_t index = zip_file_add(&zip, path.c_str(), source, ZIP_FL_ENC_UTF_8);
    if (index < 0)
        zip_source_free(source);
    return index >= 0 && zip_file_set_dostime(&zip, static_cast<zip_uint64_t>(index), 0, firstDayOf1980, 0) == 0;
}

} // namespace

Result<std::shared_ptr<AssetBundle>> AssetBundle::Open(std::string_view bytes)
{
    const ZipSource source = SourceOver(bytes);
    const Zip zip = bytes.empty() ? Zip(nullptr, zip_discard) : OpenZip(source, ZIP_RDONLY | ZIP_CHECKCONS);
    if (!zip)
        return Fail("not a bundle");

    AssetFiles::FileSet files;
    size_t room = sizeLimit;
    for (zip_stat_t entry{}; zip_stat_index(zip.get(), files.size(), 0, &entry) == 0;) {
        if (entry.size > room)
            return Fail("the bundle unpacks to too much");
        room -= entry.size;
        const auto [file, isNew] = files.try_emplace(entry.name, entry.size, '\0');
        if (!isNew || !IsPlainPath(file->first) || !ReadEntry(*zip, entry.index, file->second))
            return Fail("the bundle is damaged");
    }
    return std::make_shared<AssetBundle>(std::move(files));
}

Result<std::string> AssetBundle::Pack(const AssetFiles::FileSet& files)
{
    const ZipSource source = SourceOver({});
    Zip zip = OpenZip(source, ZIP_TRUNCATE);
    for (const auto& [path, content] : files) {
        if (!zip || !IsPlainPath(path) || !AddEntry(*zip, path, content))
            return Fail("{} cannot go into a bundle", path);
    }
    zip_stat_t written{};
    if (files.empty() || zip_close(zip.get()) != 0)
        return Fail("the bundle is empty or cannot be written");
    static_cast<void>(zip.release());
    if (zip_source_stat(source.get(), &written) != 0 || zip_source_open(source.get()) != 0)
        return Fail("the bundle cannot be read back");

    std::string bytes(written.size, '\0');
    zip_source_read(source.get(), bytes.data(), bytes.size());
    zip_source_close(source.get());
    return bytes;
}

std::string AssetBundle::HashOf(std::string_view bytes)
{
    std::array<unsigned char, 32> digest{};
    mbedtls_sha256_ret(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest.data(), 0);
    return fmt::format("{:02x}", fmt::join(digest.begin(), digest.begin() + digest.size() / 2, ""));
}

AssetBundle::AssetBundle(AssetFiles::FileSet content)
    : files(std::make_shared<const AssetFiles::FileSet>(std::move(content))), prefix(AssetFiles::Mount(files))
{
}

Asset<void> AssetBundle::LoadAsset(const AssetType& type, std::string_view name) const
{
    if (!files)
        return nullptr;
    const std::string ending = fmt::format("/{}{}", name, type.extension);
    for (const auto& [path, content] : *files) {
        if (!(prefix + path).ends_with(ending))
            continue;
        const auto loaded = type.load(prefix + path);
        if (loaded)
            return *loaded;
        Log::Warning("{}", loaded.Reason());
    }
    return nullptr;
}

bool IsPlainName(std::string_view name)
{
    constexpr std::string_view allowed = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-_.";
    return name.find_first_not_of(allowed) == name.npos && name.find_first_not_of('.') != name.npos;
}

bool IsPlainPath(std::string_view path)
{
    return std::ranges::all_of(Split(path, '/'), IsPlainName);
}

} // namespace Platform
