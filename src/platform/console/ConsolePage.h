#pragma once

#include "platform/base/Action.h"

#include <string>
#include <variant>
#include <vector>

namespace Platform {

/// A number that the console reads in every frame, and so shows whoever changed it.
struct ConsoleNumber {
    std::function<float()> get;
    std::function<void(float)> set;
    float step = 1;
    float min = 0;
    float max = 1;
};

/// One line of the console: an action to tap, or a number to change.
struct ConsoleOption {
    std::string category;
    std::string displayName;
    /// Lowest first. A category stands where its first option does, and equals keep their order.
    int sortOrder = 0;
    std::variant<Action, ConsoleNumber> member;
};

/// One tab of the console.
struct ConsolePage {
    std::string title;
    std::vector<ConsoleOption> options;
};

} // namespace Platform
