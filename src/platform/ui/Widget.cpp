/*
 * Fits a widget's object to its content by adjusting its size delta.
 */
#include "platform/ui/Widget.h"

namespace Platform {

void Widget::FitTo(Vector2 content, Fit fit) const
{
    if (fit == Fit::None)
        return;
    const Vector2 delta = Object().SizeDelta();
    const Vector2 span = Object().Parent()->Size() * Object().Anchors().Size();
    // The delta adds to the span between the anchors: content 120 wide over a span of 100 gives
    // 20.
    Object().SetSizeDelta(
        {fit == Fit::Height ? delta.x : content.x - span.x, fit == Fit::Width ? delta.y : content.y - span.y});
}

} // namespace Platform
