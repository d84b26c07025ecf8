/*
 * Moves the content by drag, fling and wheel, keeping all of its state in the content's anchored
 * position, `speed`, `wheelDistance` and `grip`. While `grip` is set, OnDragged places the content
 * and LateUpdate only measures its speed; once it is reset, Coast carries that speed on. Offsets
 * past either end are allowed for a while, and Coast springs them back.
 */
#include "platform/ui/ScrollView.h"

#include "platform/data/Fields.h"
#include "platform/system/Clock.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Ui.h"

namespace Platform {
namespace {

// Rates of exponential decay, per second.
constexpr float friction = 2.6f;
constexpr float overrunFriction = 28;
constexpr float springRate = 13;
constexpr float wheelRate = 20;
constexpr float speedSmoothing = 24;

constexpr float restingSpeed = 12;
/// A touch on content that moves faster than this only stops it.
constexpr float flingSpeed = 240;
constexpr float restingDistance = 0.5f;
constexpr float unitsPerNotch = 140;
/// The share of the finger's travel that the content follows past an end.
constexpr float overrunGive = 0.35f;
constexpr float shortestThumb = 0.08f;

/// The share of something that a decay at `rate` takes away.
float Decay(float rate, float seconds)
{
    // What two half steps leave equals what one whole step leaves, so a decay does not depend on
    // the frame rate.
    return 1 - std::exp(-rate * seconds);
}

} // namespace

void ScrollView::Describe(Fields<ScrollView>& fields)
{
    fields.Inherit<Control>();
    fields.Require("content", &ScrollView::content);
    fields.Add("thumb", &ScrollView::thumb);
    fields.Add("fitUpTo", &ScrollView::fitUpTo);
    fields.Add("softEdge", &ScrollView::softEdge);
}

float ScrollView::Offset() const
{
    return content->AnchoredPosition().y;
}

void ScrollView::ScrollTo(float offset)
{
    // The limits come from the laid-out sizes, so this must precede Clamped. Resetting the grip
    // makes a drag under way start anew from the new offset.
    Ui::LayOut(Object());
    speed = wheelDistance = 0;
    grip.reset();
    MoveTo(Clamped(offset));
}

float ScrollView::VerticalPosition() const
{
    return 1 - InverseLerp(0, LargestOffset(), Offset());
}

void ScrollView::SetVerticalPosition(float position)
{
    Ui::LayOut(Object());
    ScrollTo((1 - position) * LargestOffset());
}

void ScrollView::FinishLayout()
{
    if (fitUpTo > 0)
        FitTo({0, std::min(content->Size().y, fitUpTo)}, Fit::Height);
    if (softEdge > 0)
        SoftenEdges();
    if (!thumb)
        return;
    // The thumb travels over what its length leaves free, so it stays on the track. A view of 200
    // on content of 1000 gives 0.2; half-way down, the anchors are 0.4 and 0.6.
    const float length = LargestOffset() > 0 ? std::max(ViewLength() / content->Size().y, shortestThumb) : 0;
    Rect anchors = thumb->Anchors();
    anchors.min.y = VerticalPosition() * (1 - length);
    anchors.max.y = anchors.min.y + length;
    thumb->SetAnchors(anchors);
}

void ScrollView::LateUpdate()
{
    const float seconds = Time::RealDelta();
    if (!grip)
        Coast(seconds);
    else if (seconds > 0)
        speed = Lerp(speed, (Offset() - lastOffset) / seconds, Decay(speedSmoothing, seconds));
    lastOffset = Offset();
}

float ScrollView::ViewLength() const
{
    return content->Parent()->Size().y;
}

void ScrollView::SoftenEdges() const
{
    if (Mask* window = content->Parent()->GetComponent<Mask>()) {
        window->topFade = std::clamp(Offset(), 0.0f, softEdge);
        window->bottomFade = std::clamp(LargestOffset() - Offset(), 0.0f, softEdge);
    }
}

bool ScrollView::TakesPresses() const
{
    return std::abs(speed) > flingSpeed;
}

void ScrollView::OnDragged(Vector2 point)
{
    const float finger = Ui::ToLocal(Object(), point).y;
    if (!grip) {
        // Undoes the give, so that content caught while past an end does not jump. An offset of
        // -35 stands for a pull of -35 / 0.35 = -100, which the Lerp below turns back into -35.
        grip = Clamped(Offset()) + (Offset() - Clamped(Offset())) / overrunGive - finger;
        speed = wheelDistance = 0;
    }
    const float wanted = *grip + finger;
    MoveTo(Lerp(Clamped(wanted), wanted, overrunGive));
}

void ScrollView::OnWheel(float notches)
{
    speed = 0;
    // Notches add to what is still owed, but never ask for more than the way to the end: at offset
    // 100, one notch up asks for -100, not -140.
    wheelDistance = Clamped(Offset() + wheelDistance - notches * unitsPerNotch) - Clamped(Offset());
}

float ScrollView::LargestOffset() const
{
    return std::max(0.0f, content->Size().y - ViewLength());
}

void ScrollView::MoveTo(float offset)
{
    content->SetAnchoredPosition({content->AnchoredPosition().x, offset});
}

void ScrollView::Coast(float seconds)
{
    // A decay alone would never arrive, so a remainder under `restingDistance` is taken whole.
    const auto nextStep = [seconds](float distance, float rate) {
        return std::abs(distance) < restingDistance ? distance : distance * Decay(rate, seconds);
    };
    const float wheelStep = nextStep(wheelDistance, wheelRate);
    wheelDistance -= wheelStep;
    const float offset = Offset() + speed * seconds + wheelStep;
    // Exactly 0 within the limits, which the choice of friction below relies on. Content that has
    // shrunk to less than the offset is also brought back by this.
    const float overrun = offset - Clamped(offset);
    MoveTo(offset - nextStep(overrun, springRate));

    speed -= speed * Decay(overrun == 0 ? friction : overrunFriction, seconds);
    if (std::abs(speed) < restingSpeed)
        speed = 0;
}

} // namespace Platform
