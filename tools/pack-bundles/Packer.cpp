/*
 * Turns the recipe in bundles.xml into packed bundles and a manifest that lists them with their
 * hashes. Everything is built and checked in memory first, and WriteAll comes last, so a missing
 * source file or a bad recipe leaves the destination untouched. Errors travel up as results, and
 * the first one ends the run.
 */
#include "pack-bundles/Packer.h"

#include "content/bundles/AssetBundleConfig.h"
#include "content/bundles/AssetBundleUtil.h"
#include "content/bundles/AssetLoaderBase.h"
#include "platform/data/Fields.h"

#include <fstream>

namespace Packer {
namespace {

using namespace Platform;
namespace fs = std::filesystem;
namespace Library = Tessel::AssetBundle;

struct Recipe {
    struct Bundle {
        static void Describe(Fields<Bundle>& fields)
        {
            fields.Require("name", &Bundle::name);
            fields.Require("files", &Bundle::files);
            // Unlike the two fields above, this one may be left out, and the list then stays
            // empty.
            fields.Add("dependencies", &Bundle::dependencies);
        }

        std::string name;
        std::vector<std::string> files;
        std::vector<std::string> dependencies;
    };

    static void Describe(Fields<Recipe>& fields) { fields.Add("Bundle", &Recipe::bundles); }

    std::vector<Bundle> bundles;
};

Result<std::string> ReadFile(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    // Opening a folder as a stream can succeed, so the stream alone does not prove that there is a
    // file to read.
    if (std::error_code ignored; !file || !fs::is_regular_file(path, ignored))
        return Fail("{}: cannot be read", path.string());
    return std::string(std::istreambuf_iterator<char>(file), {});
}

Result<Recipe> ReadRecipe(const fs::path& path)
{
    const auto xml = ReadFile(path);
    // Each step runs only if the one before it gave a value, and otherwise passes its error on.
    // The status below thus holds the first failure, be it in reading, parsing or filling the
    // fields.
    const auto root = xml ? DataNode::Parse(*xml, path) : xml.Error();
    Recipe recipe;
    ReadContext context;
    const Status status = root ? FieldsOf<Recipe>().Read(&recipe, *root, context) : root.Error();
    return status ? Result<Recipe>(recipe) : status.Error();
}

Result<std::string> Pack(const Recipe::Bundle& bundle, const fs::path& source)
{
    AssetFiles::FileSet files;
    for (const std::string& path : bundle.files) {
        const auto content = ReadFile(source / path);
        if (!content)
            return content;
        // The key is the path as the recipe gives it, relative to `source`, so the bundle does not
        // depend on where the sources lie.
        files[path] = *content;
    }
    return AssetBundle::Pack(files);
}

Status WriteAll(const AssetFiles::FileSet& files, const fs::path& destination)
{
    for (const auto& [name, bytes] : files) {
        std::error_code ignored;
        fs::create_directories((destination / name).parent_path(), ignored);
        // A folder that could not be made shows up here, as the file then fails to open. The flush
        // brings out write errors while the stream can still be asked; without it, a full disk
        // could go unnoticed.
        if (!(std::ofstream(destination / name, std::ios::binary) << bytes << std::flush))
            return Fail("{}: cannot be written", (destination / name).string());
    }
    return {};
}

} // namespace

Status PackBundles(const fs::path& source, const fs::path& destination)
{
    const auto recipe = ReadRecipe(source / "bundles.xml");
    if (!recipe)
        return recipe.Error();

    AssetFiles::FileSet output;
    std::vector<AssetBundleManifest::Bundle> listed;
    for (const Recipe::Bundle& bundle : recipe->bundles) {
        const auto bytes = Pack(bundle, source);
        if (!bytes)
            return bytes.Error();
        // The hash is taken over the packed bytes, and the same value goes into the manifest and
        // to GetFilename. The entry must be added first, since the next line reads it back from
        // the list.
        listed.push_back({bundle.name, AssetBundle::HashOf(*bytes), bundle.dependencies});
        output[Library::AssetBundleUtil::GetFilename(bundle.name, listed.back().hash)] = *bytes;
    }

    const std::string xml = AssetBundleManifest::ToXml(listed);
    // Reads the new manifest back with the game's own parser, so a recipe that yields an
    // unreadable one fails here and not in the game.
    const auto checked = AssetBundleManifest::Parse(xml);
    const auto manifest =
        checked ? AssetBundle::Pack({{fmt::format("{}.xml", Library::AssetLoaderBase::manifestBundleName), xml}})
                : checked.Error();
    if (!manifest)
        return manifest.Error();
    // This name is made without a hash, so the manifest can be found before any hash is known.
    output[Library::AssetBundleUtil::PlatformFolderForAssetBundles() +
           Library::AssetBundleConfig::Values().filenameExtension] = *manifest;
    return WriteAll(output, destination);
}

} // namespace Packer
