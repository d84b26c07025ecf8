#pragma once

#include "platform/ui/drawing/Painter.h"
#include "platform/ui/text/GlyphRenderer.h"
#include "platform/ui/text/RichText.h"

#include <span>
#include <unordered_map>

namespace Platform {

/// Glyphs rendered at the very size at which they are shown, which is what keeps text crisp. Those that a text is
/// about to show may be rendered ahead, on another thread.
class GlyphCache {
public:
    struct Glyph {
        /// In pixels from the pen; empty for a space.
        Rect bounds;
        TextureArea area;
    };

    /// `outline` is how many pixels the glyph is grown by. Paint the glyph before asking for another.
    Glyph Find(Painter& painter, char32_t character, FontWeight weight, float pixelSize, float outline);

    /// Has the letters that are not cached yet rendered on another thread, as `Find` will ask for them: at
    /// `fontSize` times their scale times `pixelsPerUnit`, and also grown by `outline` times that when it is above 0.
    void Prepare(std::span<const Letter> letters, float fontSize, float pixelsPerUnit, float outline);
    /// Returns once the other thread has rendered every glyph ordered so far.
    void AwaitOrders();
    /// Whether the other thread is still rendering glyphs that have been ordered.
    bool IsRendering();
    /// Whether `Find` has the glyphs that `Prepare` would order for these letters without rendering or waiting.
    bool AreReady(std::span<const Letter> letters, float fontSize, float pixelsPerUnit, float outline) const;

private:
    struct Entry {
        GlyphImage image;
        AtlasSlot slot;
        /// Set until the image has been taken from the other thread.
        std::shared_ptr<GlyphOrder> order;
    };

    Entry& Render(const GlyphKey& key);
    void Want(const GlyphKey& key);
    bool IsReady(const GlyphKey& key) const;

    std::unordered_map<std::uint64_t, Entry> entries;
    /// What `Prepare` is ordering.
    std::vector<std::shared_ptr<GlyphOrder>> orders;
    std::optional<GlyphRenderer> renderer;
};

} // namespace Platform
