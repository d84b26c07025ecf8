#include "platform/ui/text/TextLayout.h"

#include "platform/ui/text/LineBreaking.h"

namespace Platform {
namespace {

/// A box that was sized to its text must still hold it after rounding.
constexpr float tolerance = 0.01f;

} // namespace

void TextLayout::SetText(std::string_view text, FontWeight weight, bool isRich)
{
    letters.clear();
    advances.clear();
    lines.clear();
    (isRich ? ReadRichText : ReadPlainText)(text, weight, letters);
    std::erase_if(letters, [](const Letter& letter) { return letter.character < U' ' && letter.character != U'\n'; });
    for (const Letter& letter : letters)
        advances.push_back(Fonts::Instance().Advance(letter.character, letter.weight) * letter.scale);
}

void TextLayout::Flow(const Settings& wanted)
{
    if (wanted == settings && !lines.empty())
        return;
    settings = wanted;
    lines.clear();
    for (size_t first = 0; first <= letters.size();)
        first = AddLine(first);
}

void TextLayout::FlowToFit(Settings wanted, float minSize, Vector2 room)
{
    for (Flow(wanted); !Fits(room) && wanted.size > minSize; Flow(wanted))
        wanted.size = std::max(wanted.size - 1, minSize);
}

Vector2 TextLayout::Size() const
{
    float width = 0;
    for (const Line& line : lines)
        width = std::max(width, line.width);
    return {width, lines.size() * LinePitch()};
}

size_t TextLayout::AddLine(size_t first)
{
    Line line{first, first, 0};
    Line upToBreak = line;
    size_t afterBreak = first;
    float pen = 0;
    size_t next = first;
    for (; next < letters.size() && letters[next].character != U'\n'; ++next) {
        if (line.end > first && CanBreakBetween(letters[next - 1].character, letters[next].character)) {
            upToBreak = line;
            afterBreak = next;
        }
        pen += Advance(next);
        if (letters[next].character == U' ')
            continue;
        const float width = pen - settings.spacing * settings.size;
        if (width > settings.wrapWidth + tolerance && line.end > first) {
            // A word that is wider than a whole line is cut where it overflows.
            lines.push_back(afterBreak > first ? upToBreak : line);
            return afterBreak > first ? afterBreak : next;
        }
        line = {first, next + 1, width};
    }
    lines.push_back(line);
    return next + 1;
}

bool TextLayout::Fits(Vector2 room) const
{
    // The leading above the first line and below the last is blank, so it may stick out.
    const float inkHeight = Size().y - LinePitch() + settings.size;
    return Size().x <= room.x + tolerance && inkHeight <= room.y + tolerance;
}

} // namespace Platform
