#include "platform/ui/text/LineBreaking.h"

#include <string_view>

namespace Platform {

namespace {

constexpr std::u32string_view closingMarks = U"、。，．・：；？！‼⁉…‥）］｝」』】〕〉》”’％,.:;?!)]}%";
// A slash joins the figures on either side of it, as in 12/30, and reads as the end of one that began above.
constexpr std::u32string_view otherNeverFirst = U" 　ー〜～ゝゞヽヾ々ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ/／";
constexpr std::u32string_view fullWidthOpeningBrackets = U"（［｛「『【〔〈《";
constexpr std::u32string_view neverLast = U"（［｛「『【〔〈《“‘([{";
constexpr char32_t firstIdeographic = U'\u2E80';

bool IsAmong(std::u32string_view characters, char32_t character)
{
    return characters.find(character) != std::u32string_view::npos;
}

} // namespace

bool CanBreakBetween(char32_t before, char32_t after)
{
    if (IsAmong(closingMarks, after) || IsAmong(otherNeverFirst, after) || IsAmong(neverLast, before))
        return false;
    return before == U' ' || IsEastAsian(before) || IsEastAsian(after);
}

bool IsEastAsian(char32_t character)
{
    return character >= firstIdeographic;
}

bool IsClosingMark(char32_t character)
{
    return IsAmong(closingMarks, character);
}

bool IsFullWidthOpeningBracket(char32_t character)
{
    return IsAmong(fullWidthOpeningBrackets, character);
}

} // namespace Platform
