#pragma once

#include "platform/base/Math.h"
#include "platform/console/ConsolePage.h"

#include <map>
#include <optional>

namespace Platform {

/// What the debug console shows: the button in the corner, and a tab for each page. Points are GUI points.
class ConsolePanel {
public:
    explicit ConsolePanel(std::vector<ConsolePage> pages);

    /// All its words, for the font.
    std::string Texts() const;
    /// Call it once the GUI's context exists.
    static void ApplyStyle();

    /// Lays out one GUI frame. It gives the change that was asked for, if any, to be made once the frame has ended.
    [[nodiscard]] Action Show();

    bool Covers(Vector2 point) const { return cornerArea.Contains(point) || (isOpen && panelArea.Contains(point)); }
    std::optional<Vector2> Locate(std::string_view name) const;

    bool isOpen = false;

private:
    void ShowCornerButton();
    void ShowTabs();
    void ShowPage(const ConsolePage& page);
    void ShowAction(const std::string& name, const Action& action);
    void ShowNumber(const std::string& name, const ConsoleNumber& number);
    /// Notes where the control that was shown last lies.
    void Mark(const std::string& name);

    std::vector<ConsolePage> pages;
    Action request;
    Rect cornerArea;
    Rect panelArea;
    std::map<std::string, std::optional<Vector2>, std::less<>> controls;
    /// The last button took the left half of its line.
    bool isLineHalfFull = false;
};

} // namespace Platform
