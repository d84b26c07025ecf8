/*
 * Ends the process on a fatal error, returns freed heap memory to the system and silences standard
 * error for a scope.
 */
#include "platform/system/Process.h"

#include "platform/system/Deployment.h"
#include "platform/system/Jobs.h"

#include <fmt/format.h>

#include <cstdlib>
#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>

namespace Platform {

void Halt(std::string_view reason)
{
    Jobs::WaitUntilIdle(Jobs::Lane::Files);
    fmt::print(stderr, "{} cannot go on: {}\n", Deployment::Current().productTitle, reason);
    // `_Exit` need not flush streams, so buffered output could be lost.
    std::fflush(stdout);
    // Other threads are still running, so no static may be destroyed.
    std::_Exit(EXIT_FAILURE);
}

void ReturnFreedMemory()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

MutedStandardError::MutedStandardError() : original(fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0))
{
    // Without a saved copy nothing is muted, as standard error could not be restored.
    if (const int nowhere = original < 0 ? -1 : open("/dev/null", O_WRONLY | O_CLOEXEC); nowhere >= 0) {
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
}

MutedStandardError::~MutedStandardError()
{
    if (original >= 0) {
        dup2(original, STDERR_FILENO);
        close(original);
    }
}

} // namespace Platform
