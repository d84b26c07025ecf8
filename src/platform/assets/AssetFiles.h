#pragma once

#include "platform/base/Result.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

/// The files below the asset folder. A path is relative to it, with its extension, and cannot lead out of it.
namespace Platform::AssetFiles {

/// The folder that is installed beside the running program.
std::string DefaultFolder();

/// Files in `folder` stand in for those of the same path; tests bring their own content this way.
void Overlay(std::string folder);

/// Where the files lie that ship with the game but are opened by path, such as asset bundles.
std::string StreamingFolder();

/// Files held in memory, by path.
using FileSet = std::map<std::string, std::string, std::less<>>;

/// For as long as `files` lives, it serves the paths that no folder has. Its own files can also be told from all
/// others by the prefix that this returns.
std::string Mount(const std::shared_ptr<const FileSet>& files);

bool Exists(std::string_view path);
Result<std::string> Read(std::string_view path);

/// The paths of all files below `folder` that end in `extension`, sorted.
std::vector<std::string> List(std::string_view folder, std::string_view extension);

} // namespace Platform::AssetFiles
