/*
 * Turns a finger's place on the track into a value, and the value into anchors at layout. Every
 * change goes through SetValue, which keeps the range and tells the observers.
 */
#include "platform/ui/Slider.h"

#include "platform/data/Fields.h"
#include "platform/ui/Ui.h"

namespace Platform {

void Slider::Describe(Fields<Slider>& fields)
{
    fields.Inherit<Control>();
    fields.Add("value", &Slider::value);
    fields.Add("minValue", &Slider::minValue);
    fields.Add("maxValue", &Slider::maxValue);
    fields.Add("wholeNumbers", &Slider::wholeNumbers);
    fields.Require("handle", &Slider::handle);
    fields.Add("fill", &Slider::fill);
}

void Slider::SetValue(float wanted)
{
    // The lower limit is applied last, so it wins if the range is reversed.
    wanted = std::max(minValue, std::min(wholeNumbers ? std::round(wanted) : wanted, maxValue));
    // The value is stored before it is emitted, and an equal one is not emitted.
    if (std::exchange(value, wanted) != wanted)
        changed.Emit(wanted);
}

void Slider::SetMaxValue(float limit)
{
    maxValue = limit;
    SetValue(value);
}

Stream<float> Slider::Values()
{
    return Stream<float>(Bound([this](const Observer<float>& observer) {
        observer.Next(value);
        changed.Feed(observer);
    }));
}

void Slider::PrepareLayout()
{
    const float share = InverseLerp(minValue, maxValue, value);
    handle->SetAnchors({{share, handle->Anchors().min.y}, {share, handle->Anchors().max.y}});
    if (fill)
        fill->SetAnchors({fill->Anchors().min, {share, fill->Anchors().max.y}});
}

void Slider::OnDragged(Vector2 point)
{
    const GameObject& track = *handle->Parent();
    const Rect rect = track.GetRect();
    // On a track from -100 to 100, a finger at 50 gives 0.75, which is 7.5 in a range of 0 to 10.
    SetValue(Lerp(minValue, maxValue, InverseLerp(rect.min.x, rect.max.x, Ui::ToLocal(track, point).x)));
}

} // namespace Platform
