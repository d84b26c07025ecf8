#include "platform/ui/text/GlyphCache.h"

namespace Platform {
namespace {

constexpr float stepsPerPixel = 4;
constexpr float largestSize = 512;
constexpr float widestOutline = 32;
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

int ToSteps(float pixels, float most)
{
    return static_cast<int>(std::clamp(pixels, 0.0f, most) * stepsPerPixel + 0.5f);
}

} // namespace

GlyphCache::Glyph GlyphCache::Find(Painter& painter, char32_t character, FontWeight weight, float pixelSize,
                                   float outline)
{
    if (entries.size() > mostEntries)
        entries.clear();
    auto& [image, slot] = Render(character, weight, ToSteps(pixelSize, largestSize), ToSteps(outline, widestOutline));
    if (image.coverage.empty())
        return {};
    const Rect bounds{{image.left - 1, image.top - image.height - 1}, {image.left + image.width + 1, image.top + 1}};
    return {bounds, painter.InAtlas(slot, [&image] { return ToWhite(image); })};
}

GlyphCache::Entry& GlyphCache::Render(char32_t character, FontWeight weight, int sizeSteps, int outlineSteps)
{
    const std::uint64_t key = std::uint64_t{character} << 32 | sizeSteps << 16 | outlineSteps << 2 | ToInt(weight);
    const auto [found, isNew] = entries.try_emplace(key);
    Entry& entry = found->second;
    if (isNew && outlineSteps == 0)
        entry.image = Fonts::Instance().Rasterize(character, weight, sizeSteps / stepsPerPixel);
    else if (isNew && character != U' ')
        entry.image = Dilate(Render(character, weight, sizeSteps, 0).image, outlineSteps / stepsPerPixel);
    return entry;
}

} // namespace Platform
