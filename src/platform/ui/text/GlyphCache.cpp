/*
 * Keeps rendered glyphs by their packed key, for rendering ahead and for painting alike. `Prepare`
 * files an entry with an order for each missing glyph and hands the orders to the renderer. `Find`
 * later takes the image from its order, or renders it on the spot if there was none, and places it
 * in the painter's atlas. `ForEachKey` must build its keys as `Find` does, or what was prepared
 * would not be found.
 */
#include "platform/ui/text/GlyphCache.h"

namespace Platform {
namespace {

/// Far more than one screen shows; it keeps a long game from hoarding every glyph that it ever drew.
constexpr size_t mostEntries = 8192;

Bitmap ToWhite(const GlyphImage& image)
{
    // A clear rim lets the glyph's edge fade out when it is drawn scaled or turned.
    Bitmap picture(image.width + 2, image.height + 2);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x)
            picture.At(x + 1, y + 1) = Pixel(image.coverage[y * image.width + x]);
    }
    return picture;
}

/// Calls `visit` with each glyph that the letters need: without an outline, and with it when there is one.
template <class Visit>
void ForEachKey(std::span<const Letter> letters, float fontSize, float pixelsPerUnit, float outline, const Visit& visit)
{
    for (const Letter& letter : letters) {
        const GlyphKey key = GlyphKey::For(letter.character, letter.weight, fontSize * letter.scale * pixelsPerUnit,
                                           outline * pixelsPerUnit);
        // Comes first because the outlined glyph is grown from the plain one.
        visit(key.Plain());
        if (key.outlineSteps > 0)
            visit(key);
    }
}

} // namespace

GlyphCache::Glyph GlyphCache::Find(Painter& painter, char32_t character, FontWeight weight, float pixelSize,
                                   float outline)
{
    // Done before an entry is referenced, as clearing ends them all. Orders still queued live on
    // through the renderer's own pointers.
    if (entries.size() > mostEntries)
        entries.clear();
    auto& [image, slot, order] = Render(GlyphKey::For(character, weight, pixelSize, outline));
    if (image.coverage.empty())
        return {};
    // Takes in the clear rim of `ToWhite`: left 2, top 10, width 6 and height 8 give (1, 1) to (9,
    // 11), matching the picture's 8 by 10 pixels.
    const Rect bounds{{image.left - 1, image.top - image.height - 1}, {image.left + image.width + 1, image.top + 1}};
    return {bounds, painter.InAtlas(slot, [&image] { return ToWhite(image); })};
}

GlyphCache::Entry& GlyphCache::Render(const GlyphKey& key)
{
    // Rendering an outline calls this again for the plain glyph and may insert it. `entry` stays
    // valid, because the map does not move its elements when it grows.
    const auto [found, isNew] = entries.try_emplace(key.Packed());
    Entry& entry = found->second;
    const auto renderHere = [&] {
        return RenderGlyph(Fonts::Instance(), key, [&]() -> const GlyphImage& { return Render(key.Plain()).image; });
    };
    if (isNew)
        entry.image = renderHere();
    else if (entry.order)
        entry.image = std::exchange(entry.order, nullptr)->Take(renderHere);
    return entry;
}

void GlyphCache::Prepare(std::span<const Letter> letters, float fontSize, float pixelsPerUnit, float outline)
{
    ForEachKey(letters, fontSize, pixelsPerUnit, outline, [this](const GlyphKey& key) { Want(key); });
    // Leaves the thread unstarted while there is nothing to render.
    if (orders.empty())
        return;
    if (!renderer)
        renderer.emplace();
    renderer->Render(orders);
    orders.clear();
}

void GlyphCache::AwaitOrders()
{
    if (renderer)
        renderer->WaitUntilIdle();
}

bool GlyphCache::IsRendering()
{
    return renderer && !renderer->IsIdle();
}

bool GlyphCache::AreReady(std::span<const Letter> letters, float fontSize, float pixelsPerUnit, float outline) const
{
    bool areReady = true;
    ForEachKey(letters, fontSize, pixelsPerUnit, outline,
               [&](const GlyphKey& key) { areReady = areReady && IsReady(key); });
    return areReady;
}

bool GlyphCache::IsReady(const GlyphKey& key) const
{
    const auto found = entries.find(key.Packed());
    return found != entries.end() && (!found->second.order || found->second.order->IsRendered());
}

void GlyphCache::Want(const GlyphKey& key)
{
    const auto [found, isNew] = entries.try_emplace(key.Packed());
    if (isNew)
        orders.push_back(found->second.order = std::make_shared<GlyphOrder>(key));
}

} // namespace Platform
