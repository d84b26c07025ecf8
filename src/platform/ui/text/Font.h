#pragma once

#include "platform/base/Enum.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Platform {

NAMED_ENUM(FontWeight, Regular = 0, Bold = 1, Heavy = 2);

/// The coverage of one character, rows from the top.
struct GlyphImage {
    int width = 0;
    int height = 0;
    int left = 0; ///< Pixels from the pen to the first column.
    int top = 0;  ///< Pixels from the baseline up to the first row.
    std::vector<std::uint8_t> coverage;

    bool operator==(const GlyphImage&) const = default;
};

/// The typeface in its three weights, backed by a second typeface for the symbols that it lacks.
class Fonts {
public:
    static Fonts& Instance();

    Fonts();
    ~Fonts();

    /// Whether either typeface can draw the character.
    bool Has(char32_t character);
    /// How far the pen moves, as a share of the font size.
    float Advance(char32_t character, FontWeight weight);
    GlyphImage Rasterize(char32_t character, FontWeight weight, float pixelSize);

private:
    struct Faces;
    std::unique_ptr<Faces> faces;
};

/// The glyph grown by `radius` pixels in every direction: drawn under the glyph, it is its outline.
GlyphImage Dilate(const GlyphImage& glyph, float radius);

} // namespace Platform
