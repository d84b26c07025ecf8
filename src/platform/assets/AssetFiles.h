#pragma once

#include "platform/base/Result.h"

#include <string>
#include <vector>

/// The files below the asset folder. A path is relative to it, with its extension, and cannot lead out of it.
namespace Platform::AssetFiles {

/// The folder that is installed beside the running program.
std::string DefaultFolder();

/// Files in `folder` stand in for those of the same path; tests bring their own content this way.
void Overlay(std::string folder);

/// Where the file lies on disk, for a library that wants to open it itself.
Result<std::string> Locate(std::string_view path);
bool Exists(std::string_view path);
Result<std::string> Read(std::string_view path);

/// The paths of all files below `folder` that end in `extension`, sorted.
std::vector<std::string> List(std::string_view folder, std::string_view extension);

} // namespace Platform::AssetFiles
