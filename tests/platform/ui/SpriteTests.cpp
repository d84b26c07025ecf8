#include "platform/graphics/Bitmap.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "support/UiFixture.h"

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

/// Pictures decoded while it lives keep the maps that the layout check reads.
struct MapsForChecks {
    MapsForChecks() { Sprite::KeepMapsForChecks(true); }
    ~MapsForChecks() { Sprite::KeepMapsForChecks(false); }
};

TEST(OpacityMap, ReadsEachPartOfThePictureTheWayUpThatTheUiRuns)
{
    // Only the top left quarter is opaque: rows of a bitmap run down from the top, and the UI's y runs up.
    const MapsForChecks maps;
    const struct {
        Rect shares;
        float opacity;
    } cases[] = {
        {{{0, 0.5f}, {0.5f, 1}}, 1},
        {{{0.5f, 0.5f}, {1, 1}}, 0},
        {{{0, 0}, {0.5f, 0.5f}}, 0},
        {{{0.5f, 0}, {1, 0.5f}}, 0},
        {{{0, 0.5f}, {1, 1}}, 0.5f},
        {{{0, 0}, {1, 1}}, 0.25f},
        {{{0.25f, 0.25f}, {0.75f, 0.75f}}, 0.25f},
    };
    for (const Vector2Int size : {Vector2Int(64, 48), Vector2Int(10, 6)}) {
        Bitmap picture(size.x, size.y);
        picture.Paste(Bitmap(size.x / 2, size.y / 2, Pixel(200, 40, 40, 255)), 0, 0);
        const Sprite sprite(std::move(picture));
        for (const auto& [shares, opacity] : cases) {
            EXPECT_NEAR(sprite.Opacity(shares), opacity, 0.01f)
                << size.x << "x" << size.y << " over " << shares.min.x << " " << shares.min.y << " to " << shares.max.x
                << " " << shares.max.y;
        }
    }
}

TEST(OpacityMap, APictureWithNoPixelsIsClear)
{
    const MapsForChecks maps;
    for (const auto& [width, height] : {std::pair{0, 0}, {0, 5}, {5, 0}}) {
        const Sprite sprite{Bitmap(width, height)};
        EXPECT_EQ(sprite.Opacity({{0, 0}, {1, 1}}), 0) << width << "x" << height;
    }
}

TEST(OpacityMap, IsMadeOnlyWhereAToolAsksAndOtherwiseReadsAsOpaqueWithAnError)
{
    const Harness::LogWatch log;
    const Sprite sprite{Bitmap(4, 4)};
    EXPECT_EQ(sprite.Opacity({{0, 0}, {1, 1}}), 1);
    EXPECT_EQ(sprite.Opacity({{0, 0}, {1, 1}}), 1);
    ASSERT_EQ(log.Errors().size(), 1);
    EXPECT_NE(log.Errors()[0].find("no map"), std::string::npos) << log.Errors()[0];
}

using SlicedImage = UiFixture;

TEST_F(SlicedImage, PaintsTheMiddleOfAFrameOnlyWhereItIsNotClear)
{
    // Borders of 4, 10, 4 and 2 pixels, left, top, right and bottom: shares of the size that floats do not hold
    // exactly, and a middle that, looked for upside down, would take in part of the top border.
    WriteAsset("pictures/test/sprites.xml", R"(<Sprites><Sprite name="Hollow" border="4 10 4 2"/>
<Sprite name="Filled" border="4 10 4 2"/></Sprites>)");
    const std::filesystem::path pictures = folder.Path() / "assets/pictures/test";
    Bitmap hollow(24, 24, Pixel(255));
    hollow.Paste(Bitmap(16, 12), 4, 10);
    ASSERT_TRUE(hollow.SavePng(pictures / "Hollow.png"));
    ASSERT_TRUE(Bitmap(24, 24, Pixel(255)).SavePng(pictures / "Filled.png"));

    const Rect rect{{0, 0}, {200, 100}};
    const Rect middle{{4, 2}, {196, 90}};
    for (const auto& [name, paintsMiddle] : {std::pair{"Hollow", false}, {"Filled", true}}) {
        const GameObject& canvas =
            Show(fmt::format(R"(<Object size="200 100"><Image sprite="test/{}"/></Object>)", name));
        float area = 0;
        bool coversMiddle = false;
        const Image::Painted painted = canvas.GetComponentInChildren<Image>()->PaintedIn(rect);
        for (const Image::Piece& piece : painted.Pieces()) {
            area += piece.rect.Width() * piece.rect.Height();
            coversMiddle |= !piece.rect.Intersection(middle).IsEmpty();
        }
        EXPECT_EQ(coversMiddle, paintsMiddle) << name;
        EXPECT_FLOAT_EQ(area, rect.Width() * rect.Height() - (paintsMiddle ? 0 : middle.Width() * middle.Height()))
            << name;
    }
}

} // namespace
} // namespace Platform
