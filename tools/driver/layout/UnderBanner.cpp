#include "driver/Widgets.h"
#include "driver/layout/Rules.h"
#include "platform/system/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Control.h"
#include "platform/ui/Ui.h"
#include "platform/ui/UiSystem.h"

namespace Harness::LayoutCheck {

/// What the layers under the banner show or answer inside its strip, while it is on the screen. A control as wide
/// as its canvas and over half as high answers a tap anywhere.
void FindUnderBanner(const Survey& survey, Report& report)
{
    using namespace Platform;
    const auto strips = Widgets::Match("AdBanner/Strip");
    const auto canvases = UiSystem::Current().DrawnCanvases();
    const auto canvas =
        strips.empty() ? canvases.end() : std::ranges::find(canvases, strips.back()->GetComponentInParent<Canvas>());
    if (canvas == canvases.end())
        return;
    GameObject& banner = (*canvas)->Object();
    const Rect area = Ui::ScreenRect(*strips.back());
    const size_t bannerCanvas = static_cast<size_t>(canvas - canvases.begin());
    const auto depth = [&](const Rect& rect) { return rect.Intersection(area).Height(); };
    for (const DrawnText& text : survey.Texts()) {
        const Rect shown = text.shownBounds.Intersection(Screen::Current().Area());
        if (text.canvas < bannerCanvas && depth(shown) * text.unit > tolerance)
            report.Add(Fault::UnderBanner, text.Object(),
                       fmt::format("reaches {:.0f} units under the banner", depth(shown) * text.unit));
    }

    // Whether a finger could work a control is asked with the banner away, since it stops every touch there.
    banner.SetActive(false);
    for (const ShownControl& shown : survey.Controls()) {
        const float unit = survey.UnitOf(shown.canvas);
        const Rect reach = shown.area.Intersection(Screen::Current().Area());
        if (shown.canvas < bannerCanvas && !survey.IsBackdrop(shown) && depth(reach) * unit > tolerance &&
            shown.control->IsRunning() && Widgets::Reach(shown.Object()))
            report.Add(Fault::UnderBanner, shown.Object(),
                       fmt::format("can be tapped {:.0f} units under the banner", depth(reach) * unit));
    }
    banner.SetActive(true);
}

} // namespace Harness::LayoutCheck
