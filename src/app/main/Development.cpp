/*
 * Starts the game in the development scene named on the command line, or in the boot scene if none
 * is given. An unknown name ends the run with the list of scenes, before a window is opened.
 */
#include "app/Launcher.h"
#include "app/dev/DevelopmentTools.h"
#include "devtools/debugoptions/DevelopmentScenes.h"

#include <fmt/format.h>

int main(int argumentCount, char** arguments)
{
    using namespace Sorvanta;
    // Keeps a wrong argument apart from RunInWindow's own results, 0 for a normal end and 1 for a
    // failed start.
    constexpr int usageError = 2;

    const std::string scene(argumentCount > 1 ? arguments[1] : DevelopmentScenes::bootScene);
    if (!DevelopmentScenes::Has(scene)) {
        fmt::print(stderr, "There is no development scene \"{}\". These are the scenes:\n", scene);
        for (const auto& each : DevelopmentScenes::All())
            fmt::print(stderr, "  {:<16}{}\n", each.name, each.purpose);
        return usageError;
    }
    // Capturing by reference is sound because RunInWindow calls the lambda before it returns, and
    // it takes its own copy of the name.
    return RunInWindow(scene, [&scene] {
        InstallDevelopmentTools();
        PrepareFirstScene(scene);
    });
}
