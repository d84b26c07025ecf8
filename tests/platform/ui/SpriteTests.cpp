#include "platform/graphics/Bitmap.h"
#include "platform/ui/Sprite.h"

#include <gtest/gtest.h>

namespace Platform {
namespace {

/// Channels that cover the whole range, so that a sum carried into a neighbouring channel or a lost rounding shows.
Bitmap Varied(int width, int height)
{
    Bitmap picture(width, height);
    for (int i = 0; i < width * height; ++i) {
        const auto channel = [i](int step) { return static_cast<std::uint8_t>(i * step % 256); };
        picture.pixels[i] = i % 3 == 0 ? Pixel(255) : Pixel(channel(37), channel(101), channel(199), channel(251));
    }
    return picture;
}

TEST(Halving, EachPixelIsTheRoundedMeanOfItsSquareAndAnOddEdgeCountsTwice)
{
    for (const auto& [width, height] : {std::pair{8, 6}, {7, 5}, {1, 1}, {2, 9}, {13, 2}}) {
        const Bitmap picture = Varied(width, height);
        const Bitmap half = Halved(picture);
        ASSERT_EQ(half.width, (width + 1) / 2);
        ASSERT_EQ(half.height, (height + 1) / 2);
        for (int y = 0; y < half.height; ++y) {
            for (int x = 0; x < half.width; ++x) {
                const auto at = [&](int dx, int dy) {
                    return glm::ivec4(picture.At(std::min(2 * x + dx, width - 1), std::min(2 * y + dy, height - 1)));
                };
                const glm::ivec4 sum = at(0, 0) + at(1, 0) + at(0, 1) + at(1, 1);
                ASSERT_EQ(glm::ivec4(half.At(x, y)), (sum + 2) / 4)
                    << width << "x" << height << " at " << x << ", " << y;
            }
        }
    }
}

} // namespace
} // namespace Platform
