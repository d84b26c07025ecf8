#pragma once

#include "platform/ui/Graphic.h"
#include "platform/ui/text/GlyphCache.h"
#include "platform/ui/text/TextLayout.h"

namespace Platform {

/// A label. It is aligned within its object's rectangle and, unless told to wrap, shrink or fit, may run past it.
class Text : public Graphic {
public:
    static void Describe(Fields<Text>& fields);

    const std::string& GetText() const { return text; }
    void SetText(std::string_view value);
    /// Shows the number in decimal.
    void SetNumber(int64_t number);

    /// The size that shows all of it at its full font size, wrapped to its present width if it wraps.
    Vector2 PreferredSize();
    /// How many characters there are to show, without tags.
    int CharacterCount();

    void PrepareLayout() override;
    void Draw(Painter& painter, const Surface& surface) override;

    /// The lines as they are drawn: at the size to which the text shrinks to fit its rectangle.
    const TextLayout& LaidOut();
    /// Calls `place(index, pen)` for each letter that shows, with the pen on its baseline as the letter is drawn in
    /// `rect`; `drop` lowers every baseline. The lines are those of `LaidOut`.
    template <class Place>
    void PlaceLetters(const Rect& rect, float drop, const Place& place) const;

    float fontSize = 28;
    /// When above 0, the font shrinks as far as this to keep the text inside the rectangle.
    float minFontSize = 0;
    FontWeight weight = FontWeight::Regular;
    /// In shares of the rectangle: 0 1 is the top left.
    Vector2 align{0.5f};
    bool wrap = false;
    Fit fit = Fit::None;
    /// From line to line, and added between letters, as shares of the font size.
    float lineHeight = 1.4f;
    float spacing = 0;
    /// Whether `<b>`, `<color=#RRGGBB>` and `<size=80%>` are tags.
    bool rich = true;
    float outline = 0;
    Color outlineColor = Color::Hex(0x171A33);
    /// How far below the text its shadow lies.
    float shadow = 0;
    Color shadowColor = Color::Hex(0x0B0C1C, 0.6f);
    /// Shows only the first so many characters, each in its final place; all of them when negative.
    int visibleCharacters = -1;

private:
    /// The middle of a line above its baseline, as a share of the font size.
    static constexpr float middleHeight = 0.37f;

    /// One drawing of all the glyphs.
    struct Pass {
        float outline;
        float drop;
        /// None for the letters' own colours.
        std::optional<Color> color;
    };

    /// The glyphs that the letters were last drawn with, with and without the outline, kept for as long as the
    /// letters, their scale and the atlas stay as they were.
    struct DrawnGlyphs {
        float scale = 0;
        int atlasGeneration = 0;
        std::array<std::vector<std::optional<GlyphCache::Glyph>>, 2> passes;

        void Forget();
    };

    /// What the lines were last broken for.
    struct Flowed {
        TextLayout::Settings settings;
        float minFontSize;
        Vector2 room;

        bool operator==(const Flowed&) const = default;
    };

    /// Brings `layout` up to date, for a font that may shrink to `smallest`.
    void Flow(float smallest);
    void PrepareGlyphs();
    /// What the font may shrink to as the text is drawn.
    float SmallestFontSize() const;
    /// Where the lines lie together in `rect`, as the text is aligned.
    Rect BlockIn(const Rect& rect) const;
    void ChooseGlyphScale(const Surface& surface);
    void DrawPass(Painter& painter, const Surface& surface, const Pass& pass);
    void DrawLetter(Painter& painter, const Surface& surface, size_t index, Vector2 pen, const Pass& pass);
    /// The glyph of the letter at `index`, from the last drawing when it still holds.
    GlyphCache::Glyph GlyphOf(Painter& painter, size_t index, float outline);

    std::string text;
    TextLayout layout;
    /// The weight and the richness with which `layout` read the text; none when it has yet to.
    std::optional<std::pair<FontWeight, bool>> readAs;
    std::optional<Flowed> flowed;
    /// Whether the glyphs of the present text have been asked for ahead of its drawing.
    bool areGlyphsPrepared = false;
    /// Screen pixels for each unit, as glyphs are rendered and as the text was last drawn.
    float glyphScale = 0;
    float drawnScale = 0;
    DrawnGlyphs drawnGlyphs;
};

template <class Place>
void Text::PlaceLetters(const Rect& rect, float drop, const Place& place) const
{
    const Rect block = BlockIn(rect);
    const size_t visible = visibleCharacters < 0 ? layout.Letters().size() : visibleCharacters;
    float baseline = block.max.y - layout.LinePitch() / 2 - layout.FontSize() * middleHeight - drop;
    for (const TextLayout::Line& line : layout.Lines()) {
        Vector2 pen(block.min.x + (block.Width() - line.width) * align.x - line.indent, baseline);
        for (size_t i = line.first; i < std::min(line.end, visible); ++i) {
            place(i, pen);
            pen.x += layout.Advance(i);
        }
        baseline -= layout.LinePitch();
    }
}

} // namespace Platform
