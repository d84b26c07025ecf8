#pragma once

#include "platform/ui/drawing/Painter.h"
#include "platform/ui/text/Font.h"

#include <unordered_map>

namespace Platform {

/// Glyphs rendered at the very size at which they are shown, which is what keeps text crisp.
class GlyphCache {
public:
    struct Glyph {
        /// In pixels from the pen; empty for a space.
        Rect bounds;
        TextureArea area;
    };

    /// `outline` is how many pixels the glyph is grown by. Paint the glyph before asking for another.
    Glyph Find(Painter& painter, char32_t character, FontWeight weight, float pixelSize, float outline);

private:
    struct Entry {
        GlyphImage image;
        AtlasSlot slot;
    };

    Entry& Render(char32_t character, FontWeight weight, int sizeSteps, int outlineSteps);

    std::unordered_map<std::uint64_t, Entry> entries;
};

} // namespace Platform
