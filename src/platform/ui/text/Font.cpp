/*
 * Finds, measures and renders glyphs through FreeType, and grows their coverage into outlines.
 * Lookups go through `Faces::Find`, which settles a character's face, index and advance once for
 * each weight and opens font files as they are needed. `Rasterize` renders anew on each call and
 * changes the size of the shared face as it goes. Nothing here locks, so one `Fonts` object must
 * not serve two threads at once.
 */
#include "platform/ui/text/Font.h"

#include "platform/base/Singletons.h"
#include "platform/system/Process.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <unordered_map>

namespace Platform {

namespace {

/// One file for each `FontWeight`, then the fallback.
constexpr std::array fontFiles{
    "/usr/share/fonts/opentype/mplus/Mplus2-Medium.otf",
    "/usr/share/fonts/opentype/mplus/Mplus2-Bold.otf",
    "/usr/share/fonts/opentype/mplus/Mplus2-ExtraBold.otf",
    "/usr/share/fonts/truetype/motoya-l-maruberi/MTLmr3m.ttf",
};
constexpr std::size_t fallbackFace = fontFiles.size() - 1;
constexpr float subpixels = 64;
constexpr float fullCoverage = 255;

struct Glyph {
    FT_Face face = nullptr;
    FT_UInt index = 0;
    float advance = 0;
};

} // namespace

struct Fonts::Faces {
    FT_Library library = nullptr;
    std::array<std::optional<FT_Face>, fontFiles.size()> opened;
    std::unordered_map<std::uint32_t, Glyph> glyphs;

    FT_Face Open(std::size_t number)
    {
        if (!opened[number]) {
            FT_Face face = nullptr;
            if (FT_New_Face(library, fontFiles[number], 0, &face) != 0)
                Halt(fmt::format("the font {} cannot be opened", fontFiles[number]));
            opened[number] = face;
        }
        return *opened[number];
    }

    /// A character that neither typeface has gets the main typeface's empty box.
    Glyph LookUp(char32_t character, FontWeight weight)
    {
        Glyph glyph{.face = Open(static_cast<std::size_t>(weight))};
        glyph.index = FT_Get_Char_Index(glyph.face, character);
        // FreeType gives index 0 to a character that the face lacks. The fallback has one file for
        // all weights.
        if (glyph.index == 0) {
            if (const FT_UInt index = FT_Get_Char_Index(Open(fallbackFace), character))
                glyph = {.face = Open(fallbackFace), .index = index};
        }
        FT_Fixed advance = 0;
        // Unscaled advances come in font units, so 500 in a face of 1000 units per em becomes 0.5.
        // On failure the advance stays 0.
        if (glyph.face && FT_Get_Advance(glyph.face, glyph.index, FT_LOAD_NO_SCALE, &advance) == 0)
            glyph.advance = static_cast<float>(advance) / glyph.face->units_per_EM;
        return glyph;
    }

    const Glyph& Find(char32_t character, FontWeight weight)
    {
        // The two low bits hold the weight, which is at most 2: U+0041 in Bold gives 65 * 4 + 1 =
        // 261. References into the map outlast later insertions, so callers may hold on to them.
        const auto [entry, isNew] = glyphs.try_emplace(character << 2 | static_cast<std::uint32_t>(weight));
        if (isNew)
            entry->second = LookUp(character, weight);
        return entry->second;
    }
};

Fonts& Fonts::Instance()
{
    return Singleton<Fonts>();
}

Fonts::Fonts() : faces(std::make_unique<Faces>())
{
    FT_Init_FreeType(&faces->library);
}

Fonts::~Fonts()
{
    // Also frees the faces opened from this library.
    FT_Done_FreeType(faces->library);
}

bool Fonts::Has(char32_t character)
{
    return faces->Find(character, FontWeight::Regular).index != 0;
}

float Fonts::Advance(char32_t character, FontWeight weight)
{
    return faces->Find(character, weight).advance;
}

GlyphImage Fonts::Rasterize(char32_t character, FontWeight weight, float pixelSize)
{
    // With no resolution given, FreeType counts 72 dots to the inch, so a point is a pixel and a
    // size of 20.5 is passed as 20.5 * 64 = 1312.
    const Glyph& glyph = faces->Find(character, weight);
    // Light hinting snaps strokes vertically only, so the advances that the layout used stay true.
    if (!glyph.face || FT_Set_Char_Size(glyph.face, 0, std::lround(pixelSize * subpixels), 0, 0) != 0 ||
        FT_Load_Glyph(glyph.face, glyph.index, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0)
        return {};

    // The slot belongs to the face and is overwritten by its next load, so the pixels are copied
    // out, row by row because `pitch` may exceed the width.
    const FT_GlyphSlot slot = glyph.face->glyph;
    GlyphImage image;
    image.width = static_cast<int>(slot->bitmap.width);
    image.height = static_cast<int>(slot->bitmap.rows);
    image.left = slot->bitmap_left;
    image.top = slot->bitmap_top;
    image.coverage.resize(image.width * image.height);
    for (int y = 0; y < image.height; ++y)
        std::copy_n(slot->bitmap.buffer + y * slot->bitmap.pitch, image.width, image.coverage.data() + y * image.width);
    return image;
}

GlyphImage Dilate(const GlyphImage& glyph, float radius)
{
    const int reach = static_cast<int>(std::ceil(radius));
    const int span = 2 * reach + 1;
    GlyphImage grown{glyph.width + 2 * reach, glyph.height + 2 * reach, glyph.left - reach, glyph.top + reach, {}};
    grown.coverage.resize(grown.width * grown.height);

    // A partly covered pixel has the edge inside it, so its coverage adds to the radius and the rim stays smooth.
    std::vector<int> brush(span * span);
    // With a radius of 1.5 the centre holds 382, a distance of 1 gives 127 and a distance of 2
    // gives -127, so a full pixel still lends 128 at distance 2.
    for (int i = 0; i < span * span; ++i)
        brush[i] = static_cast<int>((radius - std::hypot(i % span - reach, i / span - reach)) * fullCoverage);

    for (int i = 0; i < glyph.width * glyph.height; ++i) {
        const int coverage = glyph.coverage[i];
        if (coverage == 0)
            continue;
        // The grown image starts `reach` pixels further left and up, so the brush's first row
        // begins at the glyph pixel's own coordinates.
        std::uint8_t* row = grown.coverage.data() + i / glyph.width * grown.width + i % glyph.width;
        for (const int* stroke = brush.data(); stroke != brush.data() + brush.size(); row += grown.width) {
            // Using what is already there as the lower bound keeps the strongest coverage where
            // strokes overlap.
            for (int x = 0; x < span; ++x)
                row[x] = static_cast<std::uint8_t>(std::clamp<int>(*stroke++ + coverage, row[x], fullCoverage));
        }
    }
    return grown;
}

} // namespace Platform
