#include "platform/ui/Text.h"

#include "platform/base/Singletons.h"
#include "platform/data/Fields.h"
#include "platform/scene/Anchoring.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/text/GlyphCache.h"

namespace Platform {
namespace {

/// The span that a gradient runs over, in shares of the font size.
constexpr float gradientBottom = -0.05f;
constexpr float gradientTop = 0.8f;

/// The canvas whose scale the object is drawn at: the topmost one above it.
const Canvas* DrawingCanvas(const GameObject& object)
{
    const Canvas* found = nullptr;
    for (const GameObject* above = &object; above; above = above->Parent()) {
        if (const auto* canvas = above->GetComponent<Canvas>())
            found = canvas;
    }
    return found;
}

} // namespace

void Text::Describe(Fields<Text>& fields)
{
    fields.Inherit<Graphic>();
    fields.Add("text", &Text::text);
    fields.Add("fontSize", &Text::fontSize);
    fields.Add("minFontSize", &Text::minFontSize);
    fields.Add("weight", &Text::weight);
    fields.Shorthand<Anchoring>("align", [](Text& label, Anchoring at) { label.align = at.anchors.Center(); });
    fields.Add("wrap", &Text::wrap);
    fields.Add("fit", &Text::fit);
    fields.Add("lineHeight", &Text::lineHeight);
    fields.Add("spacing", &Text::spacing);
    fields.Add("rich", &Text::rich);
    fields.Add("outline", &Text::outline);
    fields.Add("outlineColor", &Text::outlineColor);
    fields.Add("shadow", &Text::shadow);
    fields.Add("shadowColor", &Text::shadowColor);
    fields.Add("visibleCharacters", &Text::visibleCharacters);
}

void Text::SetText(std::string_view value)
{
    if (text == value)
        return;
    text = value;
    readAs.reset();
    areGlyphsPrepared = false;
}

void Text::SetNumber(int64_t number)
{
    SetText(fmt::format_int(number).c_str());
}

Vector2 Text::PreferredSize()
{
    Flow(fontSize);
    return layout.Size();
}

int Text::CharacterCount()
{
    Flow(fontSize);
    return static_cast<int>(layout.Letters().size());
}

void Text::PrepareLayout()
{
    if (fit != Fit::None)
        FitTo(glm::ceil(PreferredSize()), fit);
    if (!std::exchange(areGlyphsPrepared, true))
        PrepareGlyphs();
}

// Another thread renders the glyphs from the time the text is laid out, which spares the frame that first draws it most
// of that work. The first drawing is at the canvas's scale.
void Text::PrepareGlyphs()
{
    if (text.empty())
        return;
    Flow(SmallestFontSize());
    if (const Canvas* canvas = DrawingCanvas(Object()))
        Singleton<GlyphCache>().Prepare(layout.Letters(), layout.FontSize(), canvas->ScaleFactor(), outline);
}

float Text::SmallestFontSize() const
{
    return minFontSize > 0 && fit == Fit::None ? minFontSize : fontSize;
}

void Text::Flow(float smallest)
{
    if (readAs != std::pair(weight, rich)) {
        readAs = {weight, rich};
        layout.SetText(text, weight, rich);
        flowed.reset();
    }
    const Vector2 room = Object().Size();
    const bool wraps = wrap && fit != Fit::Width && fit != Fit::Both;
    const Flowed wanted{{fontSize, lineHeight, spacing, wraps ? room.x : TextLayout::unbounded}, smallest, room};
    if (std::exchange(flowed, wanted) != wanted) {
        layout.FlowToFit(wanted.settings, smallest, room);
        drawnGlyphs.Forget();
    }
}

void Text::Draw(Painter& painter, const Surface& surface)
{
    if (text.empty() || color.a <= 0)
        return;
    Flow(SmallestFontSize());
    const Rect block = BlockIn(surface.rect);
    ChooseGlyphScale(surface);
    if (!surface.MayShow({block.min - outline, block.max + outline}))
        return;

    if (drawnGlyphs.scale != glyphScale || drawnGlyphs.atlasGeneration != painter.AtlasGeneration())
        drawnGlyphs.Forget();
    const auto faded = [this](Color own) { return own.WithAlpha(own.a * color.a); };
    if (shadow != 0)
        DrawPass(painter, surface, {outline, shadow, faded(shadowColor)});
    if (outline > 0)
        DrawPass(painter, surface, {outline, 0, faded(outlineColor)});
    DrawPass(painter, surface, {0, 0, std::nullopt});
}

const TextLayout& Text::LaidOut()
{
    Flow(SmallestFontSize());
    return layout;
}

Rect Text::BlockIn(const Rect& rect) const
{
    const Vector2 corner = rect.min + (rect.Size() - layout.Size()) * align;
    return {corner, corner + layout.Size()};
}

// While an animation scales the text its glyphs are stretched. Once the scale holds still, glyphs of that size are
// rendered on another thread, and drawn from the first frame that has all of them.
void Text::ChooseGlyphScale(const Surface& surface)
{
    constexpr float smallestChange = 0.001f;
    const float scale = glm::length(surface.placement.up);
    const bool holdsStill = std::abs(scale - std::exchange(drawnScale, scale)) < smallestChange;
    if (glyphScale == 0 || std::abs(scale - surface.canvasScale) < smallestChange) {
        glyphScale = surface.canvasScale;
        return;
    }
    if (!holdsStill || std::abs(scale - glyphScale) <= smallestChange)
        return;
    // Asking again orders only what is not on its way, such as the letters of a text changed in the meantime.
    GlyphCache& glyphs = Singleton<GlyphCache>();
    glyphs.Prepare(layout.Letters(), layout.FontSize(), scale, outline);
    if (glyphs.AreReady(layout.Letters(), layout.FontSize(), scale, outline))
        glyphScale = scale;
}

void Text::DrawPass(Painter& painter, const Surface& surface, const Pass& pass)
{
    PlaceLetters(surface.rect, pass.drop,
                 [&](size_t index, Vector2 pen) { DrawLetter(painter, surface, index, pen, pass); });
}

void Text::DrawLetter(Painter& painter, const Surface& surface, size_t index, Vector2 pen, const Pass& pass)
{
    const Letter& letter = layout.Letters()[index];
    const float size = layout.FontSize() * letter.scale;
    const auto [bounds, area] = GlyphOf(painter, index, pass.outline);
    if (bounds.IsEmpty())
        return;
    const Placement& placement = surface.placement;
    if (placement.IsUprightAt(glyphScale))
        pen = placement.ToLocal(glm::floor(placement.ToScreen(pen) + 0.5f));

    const Color own = letter.color ? letter.color->WithAlpha(letter.color->a * color.a) : color;
    const ColorGradient shade = pass.color ? ColorGradient{*pass.color, *pass.color} : Shaded(own);
    const auto colorAt = [&](float y) {
        return Lerp(shade.bottom, shade.top, InverseLerp(gradientBottom, gradientTop, y / size));
    };
    const Rect local{bounds.min / glyphScale, bounds.max / glyphScale};
    Polygon polygon({pen + local.min, pen + local.max}, area.uv, colorAt(local.min.y), colorAt(local.max.y));
    // A glyph's picture has a clear border of its own, so only the masks' edges need softening.
    polygon.SetOutline({});
    painter.Paint(polygon, surface, {area.texture});
}

GlyphCache::Glyph Text::GlyphOf(Painter& painter, size_t index, float outline)
{
    auto& known = drawnGlyphs.passes[outline > 0];
    if (known.size() <= index)
        known.resize(layout.Letters().size());
    if (known[index])
        return *known[index];
    const Letter& letter = layout.Letters()[index];
    const GlyphCache::Glyph glyph = Singleton<GlyphCache>().Find(
        painter, letter.character, letter.weight, layout.FontSize() * letter.scale * glyphScale, outline * glyphScale);
    // A full atlas is cleared to make room, and what was known of it lapses with it.
    if (drawnGlyphs.atlasGeneration != painter.AtlasGeneration()) {
        drawnGlyphs.Forget();
        known.resize(layout.Letters().size());
    }
    drawnGlyphs.scale = glyphScale;
    drawnGlyphs.atlasGeneration = painter.AtlasGeneration();
    return *(known[index] = glyph);
}

void Text::DrawnGlyphs::Forget()
{
    for (auto& pass : passes)
        pass.clear();
}

} // namespace Platform
