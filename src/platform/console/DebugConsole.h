#pragma once

#include "platform/base/Math.h"
#include "platform/console/ConsolePage.h"
#include "platform/streams/Stream.h"

#include <optional>

/// The panel of a development build, drawn over everything. F1 or the button in the screen's corner opens and shuts it.
/// It runs in real time, and the touches that begin on it never reach the game.
namespace Platform::DebugConsole {

/// The name by which `Locate` knows the button in the corner.
inline constexpr std::string_view cornerButton = "F1";

/// Brings it up, shut, until the engine ends.
void Start(std::vector<ConsolePage> pages);

bool IsOpen();
void Close();

/// The screen point of the tab or the option of that name, if it is showing. A number's step buttons are
/// "<name> -" and "<name> +".
std::optional<Vector2> Locate(std::string_view name);

/// A line of ASCII that is drawn for one frame. It hangs from the top left of its area, and may run past the rest.
struct Label {
    /// In pixels from the screen's top left corner.
    Rect area;
    std::string text;
    int fontSize = 0;
    Color color;
};

/// One event in each frame, from the console's start on.
Stream<> GuiPass();
/// Call it during a GUI pass.
void DrawLabel(const Label& label);

} // namespace Platform::DebugConsole
