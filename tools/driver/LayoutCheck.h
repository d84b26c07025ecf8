#pragma once

#include "platform/base/Enum.h"

#include <string>
#include <vector>

/// Looks at what the canvases show now as a player sees it: the texts letter by letter as they are drawn, what lies
/// over them or cuts them, and the controls that a finger cannot reach whole.
namespace Harness::LayoutCheck {

NAMED_ENUM(Fault,
           /// Its letters run past its rectangle, or its lines below it.
           Overflow,
           /// Its letters run past the edge of the screen, or of the game's column on a wide one.
           OffScreen,
           /// It is drawn smaller than a player can read.
           Tiny,
           /// Its letters and those of another text lie over each other.
           Overlap,
           /// A picture that is no part of it lies over its letters.
           Covered,
           /// A mask cuts its letters, or a list at rest cuts a row to less than half its height.
           Cut,
           /// Its letters run out of the plate, control or row that they lie on.
           OutOfBox,
           /// A control reaches off the screen or its column, or under a bar that stops touches.
           Lost,
           /// Its letters are drawn narrower than their height allows.
           Squashed,
           /// It is drawn twice, one copy over the other or a few units from it.
           Doubled,
           /// A text or a control that can be tapped reaches under the bottom banner.
           UnderBanner,
           /// A picture lies across part of another, both painted where they meet.
           Collide,
           /// Its letters lie in part on a picture drawn before them that is not their backdrop.
           OnPicture,
           /// A picture's painted part runs past the edge of the screen, or of the game's column on a wide one.
           PictureOffScreen,
           /// A popup's window lets what lies beneath show through.
           SeeThrough,
           /// The hard edge of a list's window slices its letters while the list rests at its start.
           Sliced,
           /// The letters of one of its lines lie over those of the next.
           LinesOverlap,
           /// Its letters stand out too little from what lies behind them.
           Faint);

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

/// What is wrong with the layout of everything that is shown now, kind by kind and by the order in which it is drawn.
std::vector<Finding> Inspect();

/// Whether `Inspect` looks for every kind of finding, or leaves out the newest until the content that they find is
/// mended.
void LookForEveryKind(bool every);

/// "Overlap Home/Menu/Label: lies 6x12 units over Home/Quest/Label".
std::string Describe(const Finding& finding);

/// A line for each kind of finding on each path, with how many there are: the rows of a list repeat theirs.
std::vector<std::string> Summarize(const std::vector<Finding>& findings);

} // namespace Harness::LayoutCheck
