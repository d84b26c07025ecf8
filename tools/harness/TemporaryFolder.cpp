/*
 * Makes a folder with a unique name in the system's temporary directory, and deletes it in the
 * destructor.
 */
#include "harness/TemporaryFolder.h"

#include "platform/base/Log.h"

#include <cstdlib>
#include <fstream>

namespace Harness {

TemporaryFolder::TemporaryFolder()
{
    std::string pattern = std::filesystem::temp_directory_path() / "sorvanta-XXXXXX";
    // Replaces the X's in place, so `pattern` holds the real name only after this call.
    if (!mkdtemp(pattern.data()))
        Platform::Log::Fatal("no temporary folder could be made");
    path = pattern;
}

TemporaryFolder::~TemporaryFolder()
{
    std::error_code ignored;
    // The error code keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(path, ignored);
}

void TemporaryFolder::Write(const std::filesystem::path& file, std::string_view content) const
{
    std::filesystem::create_directories((path / file).parent_path());
    std::ofstream(path / file, std::ios::binary) << content;
}

} // namespace Harness
