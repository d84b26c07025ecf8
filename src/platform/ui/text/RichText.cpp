/*
 * Turns UTF-8 text into letters, each carrying the look in force at its place. In rich text a
 * leading tag is tried first; if it is refused, the text is left untouched and its `<` is read as
 * an ordinary character. Opening tags stack the look they replace, and closing tags bring it back.
 */
#include "platform/ui/text/RichText.h"

#include "platform/base/Strings.h"
#include "platform/data/Values.h"

namespace Platform {
namespace {

constexpr float percent = 100;

/// The look inside an opening tag, or nothing when it is no tag of ours.
std::optional<Letter> Open(std::string_view tag, Letter look)
{
    const std::string_view value = tag.substr(tag.find('=') + 1);
    if (tag == "b") {
        // Bold inside bold, or in text that is bold to begin with, becomes heavy.
        look.weight = look.weight == FontWeight::Regular ? FontWeight::Bold : FontWeight::Heavy;
        return look;
    }
    // `emplace` sets a colour even when the value cannot be parsed, but only in this copy, which
    // is then dropped.
    if (tag.starts_with("color=") && ParseValue(value, look.color.emplace()))
        return look;
    if (tag.starts_with("size=") && tag.ends_with('%')) {
        if (const auto share = ParseNumber<int>(value.substr(0, value.size() - 1)); share > 0) {
            // Replaces an outer size and does not multiply it: 50% inside 80% gives 0.5.
            look.scale = *share / percent;
            return look;
        }
    }
    return std::nullopt;
}

/// Takes a leading tag off the text and updates the looks that are open, the innermost last.
bool TakeTag(std::string_view& text, Letter& look, std::vector<Letter>& outerLooks)
{
    const size_t end = text.starts_with('<') ? text.find('>') : std::string_view::npos;
    if (end == std::string_view::npos)
        return false;
    const std::string_view tag = text.substr(1, end - 1);
    if (const auto inner = Open(tag, look)) {
        outerLooks.push_back(std::exchange(look, *inner));
    } else if (!outerLooks.empty() && (tag == "/b" || tag == "/color" || tag == "/size")) {
        // Each of the closing tags restores the innermost look, whichever tag opened it.
        look = outerLooks.back();
        outerLooks.pop_back();
    } else {
        return false;
    }
    text.remove_prefix(end + 1);
    return true;
}

} // namespace

void ReadPlainText(std::string_view text, FontWeight weight, std::vector<Letter>& letters)
{
    while (!text.empty())
        letters.push_back({.character = PopCodePoint(text), .weight = weight});
}

void ReadRichText(std::string_view text, FontWeight weight, std::vector<Letter>& letters)
{
    Letter look{.weight = weight};
    std::vector<Letter> outerLooks;
    while (!text.empty()) {
        if (TakeTag(text, look, outerLooks))
            continue;
        look.character = PopCodePoint(text);
        letters.push_back(look);
    }
}

} // namespace Platform
