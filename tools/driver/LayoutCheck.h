#pragma once

#include "platform/base/Enum.h"

#include <string>
#include <vector>

/// Looks at the texts that the canvases show now, letter by letter as they are drawn, and at what lies under the
/// bottom banner.
namespace Harness::LayoutCheck {

NAMED_ENUM(Fault,
           /// Its letters run past its rectangle, or its lines below it.
           Overflow,
           /// Its letters run past the edge of the screen.
           OffScreen,
           /// It is drawn smaller than a player can read.
           Tiny,
           /// Its letters and those of another widget lie over each other.
           Overlap,
           /// A text or a control that can be tapped reaches under the bottom banner.
           UnderBanner);

/// Letters smaller than this, in units of the reference screen, are too small.
constexpr float smallestFontSize = 20;

struct Finding {
    Fault fault;
    /// The widget's object, named from its scene down, as the driver's paths name it.
    std::string path;
    /// How far off it is, in units of the reference screen.
    std::string measure;

    bool operator==(const Finding&) const = default;
};

/// What is wrong with the layout of everything that is shown now, by the order in which it is drawn.
std::vector<Finding> Inspect();

/// "Overlap Home/Menu/Label: lies 6x12 units over Home/Quest/Label".
std::string Describe(const Finding& finding);

/// A line for each kind of finding on each path, with how many there are: the rows of a list repeat theirs.
std::vector<std::string> Summarize(const std::vector<Finding>& findings);

} // namespace Harness::LayoutCheck
