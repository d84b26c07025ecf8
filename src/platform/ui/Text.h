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
    void ChooseGlyphScale(const Surface& surface);
    void DrawPass(Painter& painter, const Surface& surface, const Rect& block, const Pass& pass);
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

} // namespace Platform
