/*
 * Reads a two-colour gradient from text and shades a graphic's colour with it.
 */
#include "platform/ui/Graphic.h"

#include "platform/data/Fields.h"

namespace Platform {

Status ParseValue(std::string_view text, ColorGradient& value)
{
    const auto words = SplitWords(text);
    // The first colour may already be stored when the second fails, so `value` counts only after
    // success.
    if (words.size() != 2 || !ParseValue(words[0], value.top) || !ParseValue(words[1], value.bottom))
        return Fail("\"{}\" is not a top and a bottom colour such as \"#FFE3A3 #FFB547\"", text);
    return {};
}

void Graphic::Describe(Fields<Graphic>& fields)
{
    fields.Add("color", &Graphic::color);
    // This is the colour's own alpha, so setting the colour replaces it too.
    fields.Property(
        "alpha", [](const Graphic& graphic) { return graphic.color.a; },
        [](Graphic& graphic, float alpha) { graphic.color.a = alpha; });
    fields.Add("gradient", &Graphic::gradient);
    fields.Add("blocksTouches", &Graphic::blocksTouches);
}

ColorGradient Graphic::Shaded(Color base) const
{
    return gradient ? ColorGradient{base * gradient->top, base * gradient->bottom} : ColorGradient{base, base};
}

} // namespace Platform
