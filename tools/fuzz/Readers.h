#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Fuzz {

/// One reader of data from outside. It may refuse any input, but what it accepts must be safe to use.
struct Reader {
    /// Sound inputs to start from, made by the game's own writers.
    std::vector<std::string> (*makeSeeds)();
    void (*read)(std::string_view input);
};

/// The first byte picks a save key. The rest is tried as that key's file and as the text within it.
extern const Reader save;
/// The JSON of a backup's node, as the database holds it.
extern const Reader cloud;
extern const Reader bundle;
extern const Reader manifest;

} // namespace Fuzz
