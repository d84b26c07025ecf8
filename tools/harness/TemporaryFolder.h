#pragma once

#include <filesystem>
#include <string_view>

namespace Harness {

/// A fresh folder that goes away, with all that it holds, when this object does.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return path; }

    /// Writes a file below the folder, making the folders on the way.
    void Write(const std::filesystem::path& file, std::string_view content) const;

private:
    std::filesystem::path path;
};

} // namespace Harness
