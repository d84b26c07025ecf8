#include "platform/ui/text/TextLayout.h"

#include "platform/ui/text/LineBreaking.h"

namespace Platform {
namespace {

/// A box that was sized to its text must still hold it after rounding.
constexpr float tolerance = 0.01f;

/// Whether a paragraph's last line holds so few letters, its closing marks aside, that it looks left behind.
bool IsStranded(std::span<const Letter> line)
{
    constexpr int fewest = 4;
    int count = 0;
    for (const Letter& letter : line)
        count += letter.character != U' ' && letter.character != U'　' && !IsClosingMark(letter.character);
    return count < fewest;
}

bool IsKanji(char32_t character)
{
    return character >= U'\u4E00' && character <= U'\u9FFF';
}

bool IsKatakana(char32_t character)
{
    return character >= U'\u30A1' && character <= U'\u30FA';
}

/// Whether the two belong to one word as far as the script tells: a compound of kanji, or a word in katakana.
bool IsWithinAWord(char32_t before, char32_t after)
{
    return (IsKanji(before) && IsKanji(after)) || (IsKatakana(before) && IsKatakana(after));
}

} // namespace

void TextLayout::SetText(std::string_view text, FontWeight weight, bool isRich, const PhraseModel& phrases)
{
    letters.clear();
    advances.clear();
    lines.clear();
    (isRich ? ReadRichText : ReadPlainText)(text, weight, letters);
    std::erase_if(letters, [](const Letter& letter) { return letter.character < U' ' && letter.character != U'\n'; });
    for (const Letter& letter : letters)
        advances.push_back(Fonts::Instance().Advance(letter.character, letter.weight) * letter.scale);
    FindPhrases(phrases);
}

void TextLayout::FindPhrases(const PhraseModel& phrases)
{
    phraseBreaks.assign(letters.size(), false);
    for (size_t first = 0; first < letters.size();) {
        size_t end = first;
        while (end < letters.size() && letters[end].character != U'\n')
            ++end;
        const auto paragraph = std::span(letters).subspan(first, end - first);
        // Between two letters that are not East Asian the script allows a break only after a space, where a phrase
        // ends anyway, so the model is asked about Japanese alone.
        for (size_t gap = 1; gap < paragraph.size(); ++gap) {
            const char32_t before = paragraph[gap - 1].character;
            phraseBreaks[first + gap] = CanBreakBetween(before, paragraph[gap].character) &&
                                        (before == U' ' || phrases.StartsPhrase(paragraph, gap));
        }
        first = end + 1;
    }
}

void TextLayout::Flow(const Settings& wanted)
{
    if (wanted == settings && !lines.empty())
        return;
    settings = wanted;
    lines.clear();
    size_t paragraph = 0;
    for (size_t first = 0; first <= letters.size();) {
        first = AddLine(first);
        if (first > letters.size() || letters[first - 1].character == U'\n') {
            LengthenLastLine(paragraph);
            paragraph = lines.size();
        }
    }
    HangOpeningBrackets();
}

void TextLayout::HangOpeningBrackets()
{
    for (Line& line : lines) {
        if (line.first < line.end && IsFullWidthOpeningBracket(letters[line.first].character)) {
            line.indent = advances[line.first] * settings.size / 2;
            line.width -= line.indent;
        }
    }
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
    /// The line as it would be if it broke before `next`.
    struct Break {
        Line line;
        size_t next;
    };
    Line line{first, first, 0};
    std::optional<Break> lastBreak;
    std::optional<Break> lastPhraseBreak;
    float pen = 0;
    size_t next = first;
    for (; next < letters.size() && letters[next].character != U'\n'; ++next) {
        if (line.end > first && CanBreakBetween(letters[next - 1].character, letters[next].character)) {
            lastBreak = {line, next};
            if (phraseBreaks[next])
                lastPhraseBreak = lastBreak;
        }
        pen += Advance(next);
        if (letters[next].character == U' ')
            continue;
        const float width = pen - settings.spacing * settings.size;
        if (width > settings.wrapWidth + tolerance && line.end > first) {
            // A phrase that is wider than a whole line breaks between its letters where the script allows, and a word
            // that is wider than a line is cut where it overflows.
            const bool keepsPhrase = lastPhraseBreak && !IsWiderThanALine(lastPhraseBreak->next);
            const std::optional<Break>& chosen = keepsPhrase ? lastPhraseBreak : lastBreak;
            lines.push_back(chosen ? chosen->line : line);
            return chosen ? chosen->next : next;
        }
        line = {first, next + 1, width};
    }
    lines.push_back(line);
    return next + 1;
}

bool TextLayout::IsWiderThanALine(size_t first) const
{
    size_t end = first + 1;
    while (end < letters.size() && letters[end].character != U'\n' && !phraseBreaks[end])
        ++end;
    while (end > first + 1 && letters[end - 1].character == U' ')
        --end;
    return WidthOf(first, end) > settings.wrapWidth + tolerance;
}

// The last line takes letters from the one above at an earlier break, as long as the one above stays the wider: at
// the first break that leaves it enough of them, or else at the earliest that it can. Such a break does not part a
// word that the script shows whole, nor a phrase other than the one that the break already parts, and breaks at spaces
// stay where they are, so Latin text wraps as it did.
void TextLayout::LengthenLastLine(size_t paragraph)
{
    if (lines.size() < paragraph + 2)
        return;
    Line& above = lines[lines.size() - 2];
    Line& last = lines.back();
    const auto isMovable = [this](size_t start) { return letters[start - 1].character != U' '; };
    const auto span = [this](size_t first, size_t end) { return std::span(letters).subspan(first, end - first); };
    if (!isMovable(last.first) || !IsStranded(span(last.first, last.end)))
        return;
    std::optional<std::pair<Line, Line>> chosen;
    bool isInsidePhrase = !phraseBreaks[last.first];
    for (size_t start = last.first - 1; start > above.first; --start) {
        const char32_t before = letters[start - 1].character;
        const char32_t after = letters[start].character;
        const bool mayBreak = phraseBreaks[start] || (isInsidePhrase && CanBreakBetween(before, after));
        isInsidePhrase = isInsidePhrase && !phraseBreaks[start];
        if (!isMovable(start) || !mayBreak || IsWithinAWord(before, after))
            continue;
        const Line shorter{above.first, start, WidthOf(above.first, start)};
        const Line longer{start, last.end, WidthOf(start, last.end)};
        if (longer.width > settings.wrapWidth + tolerance || shorter.width < longer.width)
            break;
        chosen.emplace(shorter, longer);
        if (!IsStranded(span(start, last.end)))
            break;
    }
    if (chosen)
        std::tie(above, last) = *chosen;
}

float TextLayout::WidthOf(size_t first, size_t end) const
{
    float pen = 0;
    for (size_t i = first; i < end; ++i)
        pen += Advance(i);
    return pen - settings.spacing * settings.size;
}

bool TextLayout::Fits(Vector2 room) const
{
    // The leading above the first line and below the last is blank, so it may stick out.
    const float inkHeight = Size().y - LinePitch() + settings.size;
    return Size().x <= room.x + tolerance && inkHeight <= room.y + tolerance;
}

} // namespace Platform
