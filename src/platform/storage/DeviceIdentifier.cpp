#include "platform/storage/DeviceIdentifier.h"

#include "platform/base/Strings.h"
#include "platform/storage/AtomicFolder.h"
#include "platform/system/Device.h"
#include "platform/system/Random.h"

namespace Platform {
namespace {

constexpr const char* keptIdName = "device-id";
constexpr std::array machineIdFiles{"/etc/machine-id", "/var/lib/dbus/machine-id"};
constexpr std::string_view hexDigits = "0123456789abcdef";
constexpr size_t idLength = 32;
constexpr size_t maxFileSize = 2 * idLength;

/// A system that was never booted has an empty machine id file, or a word in place of the id.
std::optional<std::string> IdIn(const std::optional<std::string>& content)
{
    const std::string_view id = content ? Trim(*content) : std::string_view();
    if (id.size() != idLength || id.find_first_not_of(hexDigits) != std::string_view::npos)
        return std::nullopt;
    return std::string(id);
}

Result<std::string> MakeAndKeepId(const AtomicFolder& folder)
{
    std::string id;
    while (id.size() < idLength)
        id += hexDigits[Random::SecureBelow(hexDigits.size())];
    const AtomicFolder::File file{keptIdName, id + "\n"};
    if (const Status kept = folder.Commit({&file, 1}); !kept)
        return kept.Error();
    return id;
}

} // namespace

Result<std::string> DeviceIdentifier()
{
    // A kept id comes first: the saves beside it must stay readable when the system gains a machine id later.
    const AtomicFolder folder(Device::Current().dataFolder);
    const auto kept = folder.Read(keptIdName, maxFileSize);
    if (!kept)
        return kept.Error();
    if (auto id = IdIn(*kept))
        return *id;

    for (const char* file : machineIdFiles) {
        const auto content = FileSystem::Current()->Read(file, maxFileSize);
        if (!content)
            return content.Error();
        if (auto id = IdIn(*content))
            return *id;
    }

    if (kept->has_value()) {
        if (const auto moved = folder.MoveAside(keptIdName); !moved)
            return moved.Error();
    }
    return MakeAndKeepId(folder);
}

} // namespace Platform
