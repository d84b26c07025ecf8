#include "driver/layout/Rules.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"

namespace Harness::LayoutCheck {
namespace {

using namespace Platform;

/// A sliced picture of a layer that covers at least this share of its column is a window, such as a popup's; the
/// rays, pools and glows of an effect are whole pictures.
constexpr float leastWindowShare = 0.12f;
/// A window at least this opaque hides what lies beneath. The veil under it is left out of the count: it only dims the
/// screen, which a glass window over it would let a player read plainly.
constexpr float solidWindow = 0.9f;
/// A layer's own picture at least this opaque, such as a screen's solid backdrop, leaves nothing beneath to show.
constexpr float hidesAll = 0.97f;

/// The middle of a window, away from its rim and ornaments.
Rect MiddleOf(const Rect& area)
{
    return {area.min + area.Size() / 4.0f, area.max - area.Size() / 4.0f};
}

} // namespace

/// A popup's window through which the screen beneath shows, whatever lies there: the pictures of the layer that span
/// the window's middle, drawn after its veil, are weighed together.
void FindSeeThrough(const Survey& survey, Report& report)
{
    const auto& images = survey.Images();
    for (const Layer& layer : survey.Layers()) {
        const float columnArea = survey.Column(layer.canvas).Width() * survey.Column(layer.canvas).Height();
        std::vector<Rect> windows;
        for (const DrawnImage& window : images) {
            if (window.canvas != layer.canvas || window.drawing <= layer.drawing || survey.IsLayer(window) ||
                !window.image->sprite->HasBorder() ||
                window.area.Width() * window.area.Height() < columnArea * leastWindowShare ||
                std::ranges::any_of(windows, [&](const Rect& known) { return Encloses(known, window.area); }))
                continue;
            // A later layer starts windows of its own.
            if (std::ranges::any_of(survey.Layers(), [&](const Layer& later) {
                    return later.canvas == layer.canvas && later.drawing > layer.drawing &&
                           later.drawing < window.drawing;
                }))
                break;
            const Rect middle = MiddleOf(window.area);
            float clear = 1;
            float veil = 0;
            for (const DrawnImage& image : images) {
                if (image.canvas != layer.canvas || image.drawing < layer.drawing || !Encloses(image.area, middle))
                    continue;
                if (image.drawing == layer.drawing)
                    veil = image.OpacityOver(middle);
                else
                    clear *= 1 - image.OpacityOver(middle);
            }
            windows.push_back(window.area);
            if (veil < hidesAll && 1 - clear < solidWindow)
                report.Add(Fault::SeeThrough, window.Object(),
                           fmt::format("lets {:.0f}% of what lies beneath show through its middle of {:.0f}x{:.0f} "
                                       "units",
                                       clear * 100, middle.Width() * survey.UnitOf(layer.canvas),
                                       middle.Height() * survey.UnitOf(layer.canvas)));
        }
    }
}

} // namespace Harness::LayoutCheck
