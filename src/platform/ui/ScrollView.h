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
    /// reached by scrolling. Give a height that ends between two rows, so that the view shows only whole rows.
    float fitUpTo = 0;
    /// When above 0, a list that stretches with the screen shows no row at rest, before it is scrolled, for less than
    /// this share of the row's height: 1 shows only whole rows. Where it would, its window and scroll bar end at the
    /// bottom of the last whole row instead, and the rest of its height is left empty below them. The window is the
    /// content's parent.
    float leastRowShown = 0;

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
    struct RowsInReach {
        /// The bottom of the lowest row that ends within the length, or 0 when none does.
        float wholeEnd = 0;
        /// The least share of a row that the length shows in part.
        float leastShare = 1;

        /// Counts a row that spans those depths below the content's top.
        void Add(float top, float bottom, float length);
    };
    /// The rows within `length` of the content's top. The rows are the content's children.
    virtual RowsInReach RowsWithin(float length) const;

private:
    bool TakesDrags() const override { return true; }
    bool TakesPresses() const override;
    void OnDragged(Vector2 point) override;
    void OnReleased() override { grip.reset(); }
    void OnWheel(float notches) override;

    void EndAtShownRow();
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
