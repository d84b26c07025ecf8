#pragma once

#include "platform/base/Math.h"
#include "platform/ui/text/Font.h"

#include <optional>
#include <string_view>
#include <vector>

namespace Platform {

/// A character with the look that the tags around it give it.
struct Letter {
    char32_t character = 0;
    FontWeight weight = FontWeight::Regular;
    /// Its size as a share of the text's.
    float scale = 1;
    /// Replaces the colour of the text.
    std::optional<Color> color;
};

/// Appends the characters of UTF-8 text as they stand.
void ReadPlainText(std::string_view text, FontWeight weight, std::vector<Letter>& letters);

/// Appends the characters of text that may hold `<b>`, `<color=#RRGGBB>` and `<size=80%>` with their closing tags.
/// Anything else in angle brackets is ordinary text.
void ReadRichText(std::string_view text, FontWeight weight, std::vector<Letter>& letters);

} // namespace Platform
