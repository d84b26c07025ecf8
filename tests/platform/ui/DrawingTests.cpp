/*
 * Draws canvases, captures the frame and compares single pixels, covering layering, masks, tints,
 * fills, sliced sprites, text and the glyph and picture atlas. The UiDrawing fixture puts a black
 * canvas beneath the others so that unpainted places have a known colour. Tests place shapes
 * around the middle of the screen, call Capture and read the stored frame through At. At reads the
 * last capture, so a change to the scene shows only after another one.
 */
#include "platform/assets/AssetFiles.h"
#include "platform/graphics/Renderer.h"
#include "platform/system/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/UiFixture.h"

#include <thread>

namespace Platform {
namespace {

constexpr Vector2Int middle{375, 667};
constexpr Pixel red{255, 0, 0, 255};
constexpr Pixel green{0, 255, 0, 255};
constexpr Pixel blue{0, 0, 255, 255};
constexpr Pixel black{0, 0, 0, 255};

// Makes an object holding a tinted white picture, so the pixels it covers have exactly the given
// colour.
std::string Box(std::string_view placing, std::string_view image)
{
    return fmt::format(R"(<Object {}><Image sprite="ui/White" {}/></Object>)", placing, image);
}

class UiDrawing : public UiFixture {
protected:
    UiDrawing() : backdrop(Show(Box(R"(anchor="stretch")", R"(color="#000000")"), -1)) {}

    void Capture() { frame = Renderer::Instance().Capture(); }
    /// The pixel that far right of and above the middle of the reference screen.
    Pixel At(int x, int y) const { return frame.At(middle.x + x, frame.height - 1 - middle.y - y); }

    /// Which pixels of a square around the middle are lit.
    std::vector<bool> InkOf(const GameObject& canvas, std::string_view text)
    {
        constexpr int reach = 40;
        canvas.GetComponentInChildren<Text>()->SetText(text);
        Capture();
        std::vector<bool> ink;
        // Walks an 80 by 80 square row by row from its bottom left, (-40, -40). A pixel counts as
        // lit above half brightness, which leaves out the faint rims of glyphs.
        for (int i = 0; i < 4 * reach * reach; ++i)
            ink.push_back(At(i % (2 * reach) - reach, i / (2 * reach) - reach).r > 128);
        return ink;
    }

    GameObject& backdrop;
    Bitmap frame;
};

TEST_F(UiDrawing, LaterObjectsAndHigherCanvasesLieOnTopInOneDrawCall)
{
    // Shown first but on canvas 5, so it must lie on top through its order and not through the
    // time of its creation. Half sizes of 10, 30 and 50 make the probes at 0, 20, 40 and 60 hit
    // blue, green, red and the backdrop.
    Show(Box(R"(size="20")", R"(color="#0000FF")"), 5);
    Show(Box(R"(size="100")", R"(color="#FF0000")") + Box(R"(size="60")", R"(color="#00FF00")") +
         R"(<Object position="0 200"><Text text="灯り" outline="2"/></Object>)");
    Capture();
    EXPECT_EQ(At(0, 0), blue);
    EXPECT_EQ(At(20, 0), green);
    EXPECT_EQ(At(40, 0), red);
    EXPECT_EQ(At(60, 0), black);
    EXPECT_EQ(Renderer::Instance().DrawCalls(), 1);
}

TEST_F(UiDrawing, MasksNestTurnAndEndWithTheirObject)
{
    const std::string wash = Box(R"(size="600")", R"(color="#FF0000")");
    // The outer square, turned by 45 degrees, reaches 141 along the axes, so (130, 0) is inside
    // while (90, 90) is not, as 90 + 90 exceeds 141. The inner mask is turned back upright and its
    // pivot puts its left edge on the middle, which cuts off everything at negative x. The green
    // box comes after both masks and must not be clipped.
    Show(R"(<Object size="200" rotation="0 0 45"><Mask/>
              <Object size="600" rotation="0 0 -45" anchor="0.5 0.5" pivot="0 0.5"><Mask/>
                <Object anchor="left">)" +
         wash + "</Object></Object></Object>" + Box(R"(size="20" position="-200 0")", R"(color="#00FF00")"));
    Capture();
    EXPECT_EQ(At(130, 0), red) << "the tip of the turned mask";
    EXPECT_EQ(At(90, 90), black) << "outside the turned mask, though inside its bounds";
    EXPECT_EQ(At(-10, 0), black) << "outside the inner mask";
    EXPECT_EQ(At(-200, 0), green);
}

TEST_F(UiDrawing, GroupsMultiplyOpacityAndGlowsAdd)
{
    Show(R"(<Object><CanvasGroup alpha="0.5"/><Object><CanvasGroup alpha="0.5"/>)" + Box(R"(size="20")", "") +
         "</Object></Object>" + Box(R"(size="20" position="50 0")", R"(color="#FF0000")") +
         Box(R"(size="20" position="50 0")", R"(color="#00FF00" additive="true")"));
    Capture();
    // Two groups of 0.5 leave a quarter of white over black: 255 / 4 is about 64.
    EXPECT_NEAR(At(0, 0).g, 64, 1);
    EXPECT_EQ(At(50, 0), Pixel(255, 255, 0, 255));
}

TEST_F(UiDrawing, ADisabledControlFadesToGreyAndDimsWithAllThatLiesOnIt)
{
    const auto button = [](int x, std::string_view looks) {
        return fmt::format(R"(<Object size="20" position="{} 0"><Button interactable="false" {}/>{}</Object>)", x,
                           looks, Box(R"(anchor="stretch")", R"(color="#FFB547")"));
    };
    // The three buttons separate the two effects: the first has the default tint and grey, the
    // second a white tint that leaves only the grey, the third neither. The coloured picture is a
    // child of the button, so the effect has to reach what lies on it.
    Show(button(0, "") + button(50, R"(disabledTint="#FFFFFF")") +
         button(100, R"(disabledTint="#FFFFFF" disabledGrey="0")"));
    Capture();
    const Pixel dimmed = At(0, 0), grey = At(50, 0);
    for (const Pixel& pixel : {dimmed, grey}) {
        EXPECT_NEAR(pixel.r, pixel.g, 1);
        EXPECT_NEAR(pixel.g, pixel.b, 1);
    }
    // The weighted brightness of #FFB547, about 191.
    EXPECT_NEAR(grey.g, 0.299f * 0xFF + 0.587f * 0xB5 + 0.114f * 0x47, 1);
    EXPECT_LT(dimmed.g, grey.g * 0.6f);
    EXPECT_EQ(At(100, 0), Pixel(0xFF, 0xB5, 0x47, 255));
}

TEST_F(UiDrawing, OnlyAnOpaqueFullScreenPictureHidesWhatLiesBeneath)
{
    Show(Box(R"(size="20")", R"(color="#FF0000")"));
    // A picture that covers the whole screen opaquely may replace what lies beneath; the others
    // each miss that by one property. The margin of 800 at the top leaves 534 units at the bottom,
    // which end below the middle at 667, so the red square must still show there.
    const std::pair<std::string, bool> covers[] = {
        {Box(R"(anchor="stretch")", R"(color="#0000FF")"), true},
        {Box(R"(anchor="stretch")", R"(color="#0000FF80")"), false},
        {Box(R"(anchor="stretch")", R"(color="#0000FF" fillAmount="0.2")"), false},
        {Box(R"(anchor="stretch" margin="0 800 0 0")", R"(color="#0000FF")"), false},
        {R"(<Object anchor="stretch"><Image sprite="ui/Ring"/></Object>)", false},
    };
    for (const auto& [xml, hides] : covers) {
        GameObject& canvas = Show(xml, 1);
        Capture();
        EXPECT_EQ(At(0, 0).r == 0, hides) << xml;
        canvas.Destroy();
    }
}

TEST_F(UiDrawing, AMaterialShadesOnlyItsOwnImage)
{
    // The picture itself is black, so red in its row can come only from the material. The blue one
    // 40 units above shares the canvas but must stay plain.
    Show(Box(R"(size="750 20")", R"(color="#000000" material="UiShine")") +
         Box(R"(size="750 20" position="0 40")", R"(color="#0000FF")"));
    Capture();
    int brightest = 0;
    for (int x = -300; x < 300; ++x) {
        brightest = std::max<int>(brightest, At(x, 0).r);
        ASSERT_EQ(At(x, 40), blue);
    }
    EXPECT_GT(brightest, 100);
}

TEST_F(UiDrawing, FillsGrowInTheirDirection)
{
    Image& image = *Show(Box(R"(size="200")", R"(color="#FF0000")")).GetComponentInChildren<Image>();
    const struct {
        FillDirection direction;
        float amount;
        /// Top right, bottom right, bottom left and top left.
        std::string_view lit;
    } cases[] = {
        {FillDirection::Right, 0.4f, "..##"},
        {FillDirection::Left, 0.4f, "##.."},
        {FillDirection::Up, 0.4f, ".##."},
        {FillDirection::Down, 0.4f, "#..#"},
        {FillDirection::Clockwise, 0.25f, "#..."},
        {FillDirection::Clockwise, 0.7f, "###."},
        {FillDirection::Anticlockwise, 0.5f, "..##"},
        {FillDirection::Anticlockwise, 0.7f, ".###"},
    };
    for (const auto& [direction, amount, lit] : cases) {
        image.fillDirection = direction;
        image.fillAmount = amount;
        Capture();
        std::string seen;
        for (const Pixel pixel : {At(50, 50), At(50, -50), At(-50, -50), At(-50, 50)})
            seen += pixel == red ? '#' : '.';
        EXPECT_EQ(seen, lit) << NameOf(direction) << " " << amount;
    }
}

TEST_F(UiDrawing, SlicedBordersKeepTheirSizeAndSide)
{
    Bitmap picture(24, 24, green);
    picture.Paste(Bitmap(8, 4, red), 0, 0);
    // The border lists left before right: the left 10 holds the whole red patch of 8 by 4, so it
    // keeps its size when the frame is drawn at 200. With only 4 on the left, part of the red
    // would fall into the stretched middle.
    WriteAsset("pictures/test/sprites.xml", R"(<Sprites><Sprite name="Frame" border="10 6 4 4"/></Sprites>)");
    const std::filesystem::path sidecar = folder.Path() / "assets/pictures/test/sprites.xml";
    ASSERT_TRUE(picture.SavePng(sidecar.parent_path() / "Frame.png"));
    Show(R"(<Object size="200" pivot="0 1"><Image sprite="test/Frame"/></Object>)");
    Capture();
    // The pivot puts the frame's top left on the middle, so row -1 is its first row. The red patch
    // ends after column 7 and row -4.
    EXPECT_EQ(At(7, -4), red);
    EXPECT_EQ(At(8, -4), green);
    EXPECT_EQ(At(7, -5), green);
    EXPECT_EQ(At(199, -200), green);
}

TEST_F(UiDrawing, SlantingEdgesFadeOverAPixelWhileUprightOnesAndSeamsStayWhole)
{
    Bitmap solid(24, 24, red);
    WriteAsset("pictures/test/sprites.xml", R"(<Sprites><Sprite name="Solid" border="8 8 8 8"/></Sprites>)");
    ASSERT_TRUE(solid.SavePng(folder.Path() / "assets/pictures/test/Solid.png"));
    // The same red band of 200 by 100, turned a little, drawn as a picture, as the cut of a mask and as a
    // nine-slice frame; then upright, half a unit off the pixel grid.
    const struct {
        std::string xml;
        bool isSoft;
    } cases[] = {
        {Box(R"(size="200 100" rotation="0 0 6")", R"(color="#FF0000")"), true},
        {R"(<Object size="200 100" rotation="0 0 6"><Mask/>)" + Box(R"(size="400")", R"(color="#FF0000")") +
             "</Object>",
         true},
        {R"(<Object size="200 100" rotation="0 0 6"><Image sprite="test/Solid"/></Object>)", true},
        {Box(R"(size="200 100" position="0.5 0.5")", R"(color="#FF0000")"), false},
    };
    for (const auto& [xml, isSoft] : cases) {
        GameObject& canvas = Show(xml);
        Capture();
        // Down each column across the top edge, the pixels that the edge only partly covers.
        int columnsWithFade = 0;
        int widestFade = 0;
        for (int x = -80; x <= 80; ++x) {
            int fading = 0;
            for (int y = 20; y <= 80; ++y)
                fading += At(x, y).r > 0 && At(x, y).r < 255;
            columnsWithFade += fading > 0;
            widestFade = std::max(widestFade, fading);
        }
        if (isSoft) {
            // Of the 161 columns probed nearly each must have a partly covered pixel. The edge
            // climbs about a tenth of a pixel per column, so a fade wider than two pixels would be
            // a blur.
            EXPECT_GE(columnsWithFade, 150) << xml;
            EXPECT_LE(widestFade, 2) << xml;
        } else {
            EXPECT_EQ(columnsWithFade, 0) << xml;
        }
        // Runs lengthwise from -95 to 95, past the seams of the nine-slice frame 8 units from its
        // ends, and then across. A seam that faded like an outer edge would let the backdrop
        // through.
        for (int i = -40; i <= 40; ++i) {
            ASSERT_EQ(At(i * 95 / 40, 0), red) << xml << " along, " << i;
            ASSERT_EQ(At(0, i), red) << xml << " across, " << i;
        }
        canvas.Destroy();
    }
}

TEST_F(UiDrawing, JapaneseAndFallbackGlyphsHaveTheirShapes)
{
    const GameObject& canvas = Show(R"(<Object><Text fontSize="64"/></Object>)");
    // What is drawn for a character without a glyph; the texts below must differ from it, or they
    // would merely be the same substitute.
    const auto missing = InkOf(canvas, "\U0001F600");
    for (const auto* text : {"灯", "あ", "ン", "★"}) {
        const auto ink = InkOf(canvas, text);
        EXPECT_GT(std::ranges::count(ink, true), 300) << text;
        EXPECT_NE(ink, missing) << text;
    }
    // Called for the frame it captures. The square character is hollow in the middle and has its
    // strokes about 23 pixels to either side.
    InkOf(canvas, "口");
    EXPECT_EQ(At(0, 0), black);
    EXPECT_GT(At(-23, 0).r, 200);
    EXPECT_GT(At(23, 0).r, 200);
}

TEST_F(UiDrawing, AScaledTextIsDrawnCrispOnceItsScaleHoldsStill)
{
    // Along a row through both sides of the square: a stretched glyph fades over several pixels at each edge.
    const auto blurredPixels = [&] {
        Capture();
        int count = 0;
        for (int x = -50; x <= 50; ++x)
            count += At(x, 0).r > 40 && At(x, 0).r < 215;
        return count;
    };
    GameObject& canvas = Show(R"(<Object><Text text="口" fontSize="16"/></Object>)");
    GameObject& label = canvas.GetComponentInChildren<Text>()->Object();
    label.SetLocalScale(Vector3(5));
    const int stretched = blurredPixels();
    EXPECT_GE(stretched, 12);
    int crisp = stretched;
    // Captures again until the count of blurred pixels changes, with a pause each time and a bound
    // of 200 frames so that a text that never sharpens fails instead of hanging.
    for (int frame = 0; frame < 200 && crisp == stretched; ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        crisp = blurredPixels();
    }
    EXPECT_LE(crisp, 6);
}

TEST_F(UiDrawing, PicturesSurviveTheAtlasFillingUpInMidFrame)
{
    // The canvases are gathered before the cameras draw; what the atlas's filling up made the painter draw early
    // would lie under the camera's backdrop.
    backdrop.SetActive(false);
    Instantiate(R"(<Object position="0 0 -5"><Camera backdrop="Color" backgroundColor="#0000FF"/></Object>)");
    GameObject& canvas = Show("");
    constexpr int count = 60;
    // Each picture starts 4 units right of the one before and covers the rest of it, which leaves
    // a strip 4 wide of each. The red value is the picture's own index, so the probe at i * 4 + 1
    // tells which picture was really drawn there.
    for (int i = 0; i < count; ++i) {
        GameObject& object = GameObject::Create("Picture", canvas);
        object.SetPivot({0, 0.5f});
        object.SetAnchoredPosition({i * 4, 0});
        object.SetSize({300, 300});
        object.AddComponent<Image>().sprite = std::make_shared<Sprite>(Bitmap(300, 300, Pixel(i, 0, 0, 255)));
    }
    // The second pass draws the same pictures once the atlas already holds what the first one left
    // in it.
    for (int pass = 0; pass < 2; ++pass) {
        Capture();
        for (int i = 0; i < count; ++i)
            ASSERT_EQ(At(i * 4 + 1, 0).r, i);
    }
}

TEST_F(UiDrawing, ATextKeepsItsLookWhileOtherGlyphsFillTheAtlasAgainAndAgain)
{
    // The filler's box ends 250 units above the middle, clear of the 45 that the comparison
    // covers, so a difference there comes from the first text itself.
    GameObject& canvas = Show(R"(<Object><Text text="灯" fontSize="64" outline="3"/></Object>
                                 <Object name="Filler" position="0 450" size="700 400"><Text fontSize="360"/></Object>)");
    const auto ink = [&] {
        std::vector<Pixel> pixels;
        for (int y = -45; y <= 45; ++y) {
            for (int x = -45; x <= 45; ++x)
                pixels.push_back(At(x, y));
        }
        return pixels;
    };
    Capture();
    const auto before = ink();
    // Builds the three-byte form, which holds for U+0800 to U+FFFF. U+4E00, where the loop starts,
    // gives E4 B8 80.
    const auto toUtf8 = [](char32_t character) {
        return std::string{static_cast<char>(0xE0 | character >> 12), static_cast<char>(0x80 | (character >> 6 & 0x3F)),
                           static_cast<char>(0x80 | (character & 0x3F))};
    };
    Text& filler = *canvas.Find("Filler")->GetComponent<Text>();
    // About five such glyphs fit on a shelf and five shelves on the atlas, which fills several times over.
    for (char32_t character = U'一'; character < U'一' + 100; ++character) {
        filler.SetText(toUtf8(character));
        Capture();
        ASSERT_EQ(ink(), before) << static_cast<int>(character - U'一');
    }
}

TEST_F(UiDrawing, ALargePictureKeepsItsLookAtEverySizeInAnyOrder)
{
    // Big enough for a texture of its own at full size and at half, small enough for the atlas below.
    Bitmap halves(700, 700, red);
    for (int y = 0; y < halves.height; ++y)
        std::fill_n(&halves.At(halves.width / 2, y), halves.width / 2, green);
    GameObject& canvas = Show("");
    GameObject& object = GameObject::Create("Picture", canvas);
    object.AddComponent<Image>().sprite = std::make_shared<Sprite>(std::move(halves));
    // Goes down in size and then back up, so that the larger sizes are drawn again after the
    // picture has been used from the atlas.
    for (const float side : {350.0f, 700.0f, 175.0f, 80.0f, 350.0f, 700.0f}) {
        object.SetSize(Vector2(side));
        Capture();
        const int inside = static_cast<int>(side / 4);
        EXPECT_EQ(At(-inside, 0), red) << side;
        EXPECT_EQ(At(inside, 0), green) << side;
        // Two pixels above the picture's top edge, to show that it is not drawn larger than asked.
        EXPECT_EQ(At(0, static_cast<int>(side / 2) + 2), black) << side;
    }
}

TEST_F(UiDrawing, TheCanvasScalesToOtherScreens)
{
    GameObject& canvas = Show(Box(R"(name="Corner" anchor="top-right" size="100")", ""));
    Screen::Current().size = {1500, 3000};
    Step();
    // The smaller ratio decides: 1500 / 750 = 2 against 3000 / 1334 = 2.25. The corner's 100 units
    // therefore take 200 pixels.
    EXPECT_EQ(Ui::ScreenRect(*canvas.Find("Corner")), (Rect{{1300, 2800}, {1500, 3000}}));

    Screen::Current().size = {1000, 667};
    Step();
    // Here the height decides with 667 / 1334 = 0.5, so the canvas is 1000 / 0.5 = 2000 units
    // wide.
    EXPECT_EQ(canvas.Size(), Vector2(2000, 1334));
    // Local points count from the centre, so the screen's top right corner is half the canvas
    // size; that its numbers equal the pixels is due to the scale of 0.5.
    EXPECT_EQ(Ui::ToLocal(canvas, {1000, 667}), Vector2(1000, 667));
}

} // namespace
} // namespace Platform
