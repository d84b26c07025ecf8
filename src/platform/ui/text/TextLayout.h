#pragma once

#include "platform/ui/text/PhraseModel.h"
#include "platform/ui/text/RichText.h"

#include <limits>
#include <span>

namespace Platform {

/// Breaks a text into lines and measures it. Lengths are in UI units.
class TextLayout {
public:
    static constexpr float unbounded = std::numeric_limits<float>::infinity();

    struct Settings {
        float size = 28;
        /// From baseline to baseline, as a share of the size.
        float lineHeight = 1.4f;
        /// Added between letters, as a share of the size.
        float spacing = 0;
        /// The width at which lines wrap.
        float wrapWidth = unbounded;

        bool operator==(const Settings&) const = default;
    };

    /// The letters from `first` up to `end`, without the spaces and the line feed that follow them.
    struct Line {
        size_t first = 0;
        size_t end = 0;
        /// From the first mark that is drawn to the end of the last letter.
        float width = 0;
        /// How far the line starts before its place: the empty half of an opening bracket that begins it.
        float indent = 0;
    };

    /// Japanese lines break between the phrases that `phrases` finds, and between letters only inside a phrase that
    /// is wider than a whole line.
    void SetText(std::string_view text, FontWeight weight, bool isRich,
                 const PhraseModel& phrases = PhraseModel::Japanese());
    /// Breaks the lines; it costs nothing when neither the text nor the settings have changed.
    void Flow(const Settings& wanted);
    /// As `Flow`, at the largest whole size down to `minSize` with which the text stays within `room`.
    void FlowToFit(Settings wanted, float minSize, Vector2 room);

    std::span<const Letter> Letters() const { return letters; }
    std::span<const Line> Lines() const { return lines; }
    float FontSize() const { return settings.size; }
    float LinePitch() const { return settings.size * settings.lineHeight; }
    /// How far the pen moves past a letter.
    float Advance(size_t letter) const { return (advances[letter] + settings.spacing) * settings.size; }
    /// The width of the widest line and the height of them all.
    Vector2 Size() const;

private:
    /// Marks the breaks between phrases, once for each text.
    void FindPhrases(const PhraseModel& phrases);
    /// Adds the line that starts at `first`, and gives the start of the next.
    size_t AddLine(size_t first);
    /// Whether the phrase that starts at `first` is wider than a whole line, and so must be broken inside.
    bool IsWiderThanALine(size_t first) const;
    /// Mends a paragraph whose last line would hold only a letter or two; `paragraph` is the index of its first line.
    void LengthenLastLine(size_t paragraph);
    /// Lets each line that begins with a full-width opening bracket start by the bracket's mark, not its empty half.
    void HangOpeningBrackets();
    /// The width of a line of the letters from `first` up to `end`.
    float WidthOf(size_t first, size_t end) const;
    bool Fits(Vector2 room) const;

    std::vector<Letter> letters;
    /// One for each letter, as a share of the size.
    std::vector<float> advances;
    /// For each letter, whether a line may break before it between two phrases: after a space, or where the phrase
    /// model parts Japanese.
    std::vector<bool> phraseBreaks;
    std::vector<Line> lines;
    Settings settings;
};

} // namespace Platform
