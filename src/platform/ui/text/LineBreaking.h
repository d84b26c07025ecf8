#pragma once

namespace Platform {

/// Whether a line may end between the two characters: anywhere in Japanese except before closing marks and small
/// kana and after opening brackets, and only between words in Latin script.
bool CanBreakBetween(char32_t before, char32_t after);

/// A letter of the scripts that may break between any two letters: kana, kanji and their punctuation.
bool IsEastAsian(char32_t character);

/// A punctuation mark that closes a phrase or a bracket, and so never starts a line.
bool IsClosingMark(char32_t character);

/// An opening bracket a whole letter wide, whose mark fills only the right half of it.
bool IsFullWidthOpeningBracket(char32_t character);

} // namespace Platform
