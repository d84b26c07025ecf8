/*
 * Draws small scenes of coloured squares and compares single pixels with colours that can be
 * worked out by hand. The tests cover orientation, depth, blending, layers, fog, canvases,
 * materials and the compiling of shaders. They set up a camera and objects first, and then capture
 * a picture or sample the colour at a point of the world.
 */
#include "platform/assets/Assets.h"
#include "platform/graphics/RenderSettings.h"
#include "platform/graphics/Shader.h"
#include "support/DrawingFixture.h"

using namespace Platform;

namespace {

using RendererTest = DrawingFixture;

constexpr Color red{1, 0, 0};
constexpr Color green{0, 1, 0};
constexpr Color blue{0, 0, 1};

TEST_F(RendererTest, ThePictureHasXToTheRightAndYUp)
{
    const Camera& camera = AddCamera();
    AddSquare({3, 3, 0}, red);
    // Picture rows count from the top and screen points from the bottom, so height 80 of 100 is
    // row 20. The z of a screen point is the distance in front of the camera, hence negative for
    // what lies behind it.
    EXPECT_EQ(Renderer::Instance().Capture().At(80, 20), Pixel(255, 0, 0, 255));
    EXPECT_THAT(camera.WorldToScreenPoint({3, 3, 0}), IsNear(80, 80, 5));
    EXPECT_LT(camera.WorldToScreenPoint({0, 0, -6}).z, 0);

    camera.Object().SetLocalEulerAngles({10, 25, 40});
    EXPECT_THAT(ColorAt({3, 3, 0}), IsNear(1, 0, 0));
    EXPECT_THAT(camera.ScreenToWorldPoint(camera.WorldToScreenPoint({3, 3, 0})), IsNear(3, 3, 0));
}

TEST_F(RendererTest, SolidThingsHideByDepthAndTransparentOnesBlendFromFarToNear)
{
    Camera& camera = AddCamera();
    // The transparent squares are added nearest first, so drawing them in the order of creation
    // would give the wrong mix. Green over red is (0.5, 0.5, 0), and blue over that (0.25, 0.25,
    // 0.5). The white squares behind red must not show.
    AddSquare({0, 0, -2}, blue.WithAlpha(0.5f));
    AddSquare({0, 0, -1}, green.WithAlpha(0.5f));
    AddSquare({0, 0, 0}, red);
    AddSquare({0, 0, 1}, Color::White());
    AddSquare({0, 0, 2}, Color::White().WithAlpha(0.5f));
    for (const bool smoothEdges : {false, true}) {
        camera.smoothEdges = smoothEdges;
        EXPECT_THAT(ColorAt({0, 0, 0}), IsNear(0.25, 0.25, 0.5));
    }
}

TEST_F(RendererTest, SmoothEdgesBlendTheBorderPixels)
{
    AddCamera().smoothEdges = true;
    // The tilt makes the edges cut through pixels. Unsmoothed, their red would be either 0 or 255.
    AddSquare({0, 0, 0}, red).SetLocalEulerAngles({0, 0, 20});
    EXPECT_TRUE(
        std::ranges::any_of(Renderer::Instance().Capture().pixels, [](Pixel p) { return p.r > 50 && p.r < 200; }));
}

TEST_F(RendererTest, ACameraSeesOnlyItsLayersAndWhatIsRunning)
{
    Camera& camera = AddCamera();
    // Red is nearer, so green can show only if the mask leaves red out.
    AddSquare({0, 0, 0}, red);
    GameObject& actor = AddSquare({0, 0, 1}, green);
    actor.layer = Layer::CutScene;
    camera.cullingMask = LayerMask(Layer::CutScene);
    EXPECT_THAT(ColorAt({0, 0, 0}), IsNear(0, 1, 0));
    actor.Destroy();
    EXPECT_THAT(ColorAt({0, 0, 0}), IsNear(0, 0, 0));
}

TEST_F(RendererTest, FogThickensWithDistanceAndTheSkyFillsWhatIsLeft)
{
    AddCamera();
    AddSquare({0, 0, 0}, red).GetComponent<MeshRenderer>()->OwnMaterial()->SetFloat("_Unlit", 0);
    RenderSettings::Current() = {true, blue, 3, 7, Color::White(), Assets::Load<Material>("skies/Noon")};
    // The square is 5 from the camera and the fog runs from 3 to 7, so (5 - 3) / (7 - 3) = 0.5 of
    // it turns blue.
    EXPECT_THAT(ColorAt({0, 0, 0}), IsNear(0.5, 0, 0.5));
    EXPECT_THAT(ColorAt({0, -4, 0}), IsNear(0, 0, 1));
}

TEST_F(RendererTest, CanvasesLieBetweenTheWorldAndTheCamerasOverThem)
{
    // Fills the picture with blue in place of real canvases, hiding whatever was drawn before it.
    // The renderer is given its address, so it must live as long as frames are drawn with it.
    struct Cover : CanvasPass {
        void Draw(Vector2Int) override { Gpu::Clear(blue); }
    } cover;
    Renderer::Instance().SetCanvasPass(&cover);
    // This camera is created first but has to draw last. Its backdrop is Nothing, since clearing
    // would wipe out the canvases.
    engine.Instantiate(
        R"(<Object position="0 0 -5"><Camera orthographicSize="5" layers="UI" backdrop="Nothing" overCanvases="true"/></Object>)");
    AddCamera();
    AddSquare({0, 0, 0}, red);
    AddSquare({3, 0, 0}, green).layer = Layer::UI;
    EXPECT_THAT(ColorAt({0, 0, 0}), IsNear(0, 0, 1));
    EXPECT_THAT(ColorAt({3, 0, 0}), IsNear(0, 1, 0));
}

TEST_F(RendererTest, AFrameIsBlankOnlyWhileNothingDrawsOrClearsIntoIt)
{
    struct Cover : CanvasPass {
        void Draw(Vector2Int) override { Gpu::Clear(blue); }
    } cover;
    Renderer& renderer = Renderer::Instance();
    EXPECT_EQ(renderer.Capture().At(5, 5), Pixel(0, 0, 0, 255));
    EXPECT_TRUE(renderer.IsBlank());
    renderer.SetCanvasPass(&cover);
    renderer.DrawFrame();
    EXPECT_FALSE(renderer.IsBlank());
    renderer.SetCanvasPass(nullptr);
    // The camera has nothing to show, but clearing its background is enough for a frame that isn't
    // blank.
    AddCamera();
    renderer.DrawFrame();
    EXPECT_FALSE(renderer.IsBlank());
}

TEST_F(RendererTest, AMaterialNeverInheritsThePropertiesOfTheLastOneDrawn)
{
    AddCamera();
    AddSquare({-3, 0, 0}, red);
    // This material sets no colour itself. It must come out white, not in the red of the square,
    // and takes the global colour once there is one; the square keeps its own.
    engine.Instantiate(R"(<Object scale="3"><MeshRenderer material="Opaque"/></Object>)");
    EXPECT_THAT(ColorAt({0, 0, 0}), IsNear(1, 1, 1));
    ShaderGlobals().SetColor("_Color", green);
    EXPECT_THAT(ColorAt({0, 0, 0}), IsNear(0, 1, 0));
    EXPECT_THAT(ColorAt({-3, 0, 0}), IsNear(1, 0, 0));
}

TEST_F(RendererTest, EveryShaderCompilesWithEachOfItsKeywords)
{
    // The pass counts are kept by hand: a pass added to a shader goes untested until its number is
    // raised here.
    const std::map<std::string, int> passCounts{{"Toon", 2},      {"Sky", 1},          {"Snow", 1},
                                                {"Particles", 1}, {"ScreenTint", 1},   {"DepthNormals", 1},
                                                {"Pencil", 1},    {"ColorGrading", 1}, {"PencilContour", 4}};
    for (const auto& [name, passCount] : passCounts) {
        const Asset<Shader> shader = Shader::Find(name);
        for (int pass = 0; pass < passCount; ++pass) {
            // Runs one past the last keyword, to a bit that none of them owns: two keywords give
            // the masks 1, 2 and 4. Keywords are tried singly, not combined.
            for (size_t keyword = 0; keyword <= shader->Keywords().size(); ++keyword)
                EXPECT_TRUE(shader->Use(pass, 1u << keyword).IsValid()) << name;
        }
    }
}

} // namespace
