/*
 * Draws simple squares or snow through a camera that carries a screen effect, then compares the
 * colours at chosen points with expected values. AddSquare, AddCamera and ColorAt come from the
 * drawing fixture.
 */
#include "app/Game.h"
#include "battle/stage/environment/ColorGrading.h"
#include "battle/stage/environment/PencilContour.h"
#include "platform/graphics/Mesh.h"
#include "support/DrawingFixture.h"

using namespace Sorvanta;

namespace {

struct ScreenEffectTest : DrawingFixture {
    ScreenEffectTest() { RegisterComponents(); }
};

TEST_F(ScreenEffectTest, GradingChangesOnlyWhatItIsAskedTo)
{
    // Brightness is added before contrast scales the distance from 0.5, so red becomes (0.8 + 0.2
    // - 0.5) * 0.5 + 0.5 = 0.75. Exposure -1 halves the colour and the tint then multiplies it:
    // 0.8, 0.4, 0.2 becomes 0.4, 0, 0.1. Blur and sharpness change nothing in the middle of an
    // even square, and their negative values count as none.
    const std::vector<std::pair<std::string, Vector3>> cases{
        {"", {0.8f, 0.4f, 0.2f}},
        {R"(blur="-1" sharpness="-1")", {0.8f, 0.4f, 0.2f}},
        {R"(blur="0.5" sharpness="1")", {0.8f, 0.4f, 0.2f}},
        {R"(hue="120")", {0.2f, 0.8f, 0.4f}},
        {R"(saturation="-1")", {0.5f, 0.5f, 0.5f}},
        {R"(contrast="-0.5" brightness="0.2")", {0.75f, 0.55f, 0.45f}},
        {R"(exposure="-1" color="#FF00FF")", {0.4f, 0, 0.1f}}};
    AddSquare({0, 0, 0}, {0.8f, 0.4f, 0.2f});
    for (const auto& [fields, expected] : cases) {
        const Camera& camera = AddCamera(fmt::format(R"(<ColorGrading material="ColorGrading" {}/>)", fields));
        engine.Step();
        EXPECT_THAT(ColorAt({0, 0, 0}), IsNear(expected.r, expected.g, expected.b)) << fields;
        // Removes this camera so that the next case is drawn through its own effect alone.
        camera.Object().Destroy();
    }
}

TEST_F(ScreenEffectTest, BlurSpreadsAnEdge)
{
    AddSquare({0, 0, 0}, Color::White());
    auto& grading = *AddCamera(R"(<ColorGrading material="ColorGrading"/>)").GetComponent<ColorGrading>();
    // This point lies just outside the square, so any red there must have been spread by the blur.
    EXPECT_EQ(ColorAt({1.15f, 0, 0}).r, 0);
    grading.blur = 1;
    EXPECT_GT(ColorAt({1.15f, 0, 0}).r, 0.1f);
}

TEST_F(ScreenEffectTest, EveryContourModeDrawsTheOutlineOnPaper)
{
    AddSquare({0, 0, 0}, {1, 0, 0});
    const Camera& camera = AddCamera(R"(<PencilContour edgeDetectShader="PencilContour" noiseAmount="0"/>)");
    for (const auto mode : MembersOf<PencilContour::EdgeDetectMode>()) {
        camera.GetComponent<PencilContour>()->mode = mode;
        // The red square turns paper white inside, while the point near its edge turns dark.
        EXPECT_THAT(ColorAt({0, 0, 0}), IsNear(1, 1, 1)) << NameOf(mode);
        EXPECT_LT(ColorAt({0.95f, 0, 0}).r, 0.4f) << NameOf(mode);
    }
    EXPECT_TRUE(camera.hasDepthTexture && camera.hasDepthNormalsTexture);
}

TEST_F(ScreenEffectTest, AContourWithoutItsShaderLeavesThePictureAlone)
{
    AddSquare({0, 0, 0}, {1, 0, 0});
    AddCamera("<PencilContour/>");
    EXPECT_THAT(ColorAt({0, 0, 0}), IsNear(1, 0, 0));
}

TEST_F(ScreenEffectTest, SnowFollowsTheCameraAndItsDriftStaysInsideTheCube)
{
    AddCamera().Object().SetPosition({500, 0, 0});
    auto& snow =
        *engine.Instantiate(R"(<Object><MeshRenderer material="Snow"/><Snow/></Object>)").GetComponent<MeshRenderer>();
    engine.Step(2);
    EXPECT_EQ(snow.mesh->Vertices().size(), 32000);
    // The camera stands at x = 500, and the snow is centred 16 ahead of it, half of the cube's 32.
    EXPECT_THAT(snow.SharedMaterial()->GetVector("_TargetPosition"), IsNear(500, 0, 16));
    // Two frames of a sixtieth of a second move the snow down by 2/60. Wrapped into the cube, that
    // is about 31.967 instead of a negative offset, so this value depends on the two steps above.
    EXPECT_NEAR(snow.SharedMaterial()->GetVector("_MoveTotal").y, 32 - 2.0f / 60, 0.001f);
    EXPECT_GT(std::ranges::count_if(Renderer::Instance().Capture().pixels, [](Pixel pixel) { return pixel.r > 100; }),
              50);
}

} // namespace
