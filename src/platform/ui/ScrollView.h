#pragma once

#include "platform/ui/Control.h"

namespace Platform {

/// Lets content that is larger than its parent be dragged, flung and wheeled up and down; it bounces at the ends.
/// The content is anchored to its parent's top.
class ScrollView : public Control {
public:
    static void Describe(Fields<ScrollView>& fields);

    GameObject& Content() const { return *content; }

    /// When above 0, the view is as high as its content, up to this height; the last part of a longer content is
    /// reached by scrolling.
    float fitUpTo = 0;
    /// When above 0, the content fades away over this many units towards each edge of the window beyond which it goes
    /// on, so that a row cut by the edge reads as more to come. The fade shortens as the content's end draws near, and
    /// is gone once it is in view. The window is the content's parent, and its `Mask` draws the fade.
    float softEdge = 0;

    /// How far the content has been scrolled from its start.
    float Offset() const;
    /// Lays the content out, then stops at that offset or as near as there is.
    void ScrollTo(float offset);
    /// 1 at the top and 0 at the bottom; 1 when everything is in view.
    float VerticalPosition() const;
    void SetVerticalPosition(float position);

    void FinishLayout() override;

protected:
    void LateUpdate() override;
    /// How much of the content is in view.
    float ViewLength() const;

private:
    bool TakesDrags() const override { return true; }
    bool TakesPresses() const override;
    void OnDragged(Vector2 point) override;
    void OnReleased() override { grip.reset(); }
    void OnWheel(float notches) override;

    void SoftenEdges() const;
    float LargestOffset() const;
    float Clamped(float offset) const { return std::clamp(offset, 0.0f, LargestOffset()); }
    void MoveTo(float offset);
    void Coast(float seconds);

    Ref<GameObject> content;
    /// Its anchors mark the part that is in view; it has no length when that is everything.
    Ref<GameObject> thumb;

    /// The offset less the finger's place, while a finger drags.
    std::optional<float> grip;
    /// Units per second.
    float speed = 0;
    float lastOffset = 0;
    /// What the wheel has asked for and not yet got.
    float wheelDistance = 0;
};

} // namespace Platform
