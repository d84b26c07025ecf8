/*
 * Prints the problems found in the content, one to a line, and then their count. The exit code is
 * 0 without problems, 1 with some and 2 for wrong arguments.
 */
#include "app/Game.h"
#include "app/dev/DevelopmentTools.h"
#include "content-check/rules/Rules.h"
#include "harness/SteppedEngine.h"
#include "platform/assets/AssetFiles.h"

int main(int argc, char** argv)
{
    using namespace Sorvanta;
    if (argc > 2 || (argc == 2 && !std::filesystem::is_directory(argv[1]))) {
        fmt::print(stderr, "Loads all content with the game's own code and names everything that is wrong with it.\n\n"
                           "  content-check [FOLDER]   files in FOLDER stand in for the assets of the same path\n");
        return 2;
    }
    const Harness::SteppedEngine engine;
    // The overlay is laid before the game is installed, so that whatever the later steps load can
    // come from it.
    if (argc == 2)
        AssetFiles::Overlay(argv[1]);
    InstallGame();
    InstallDevelopmentTools();

    const std::vector<std::string> problems = ContentCheck::FindProblems();
    for (const std::string& problem : problems)
        fmt::print("{}\n", problem);
    fmt::print("{} problem{}\n", problems.size(), problems.size() == 1 ? "" : "s");
    return problems.empty() ? 0 : 1;
}
