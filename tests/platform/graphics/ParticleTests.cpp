/*
 * Plays particle systems from short templates and checks how many particles live, when a system
 * ends and how its particles are drawn. Add wraps the markup in an object and returns the system.
 * The counts follow from each emitter's burst, rate, delay and lifetime at the moment reached by
 * stepping.
 */
#include "platform/graphics/particles/ParticleSystem.h"
#include "support/DrawingFixture.h"

using namespace Platform;

namespace {

struct ParticleTest : DrawingFixture {
    ParticleSystem& Add(std::string_view system)
    {
        return *engine.Instantiate(fmt::format("<Object>{}</Object>", system)).GetComponent<ParticleSystem>();
    }
};

TEST_F(ParticleTest, AOneShotEmitsWhatIsDueAndPlaysUntilItsLastParticleDies)
{
    const ParticleSystem& system = Add(R"(<ParticleSystem><Emitter shape="Dot" delay="0.5" burst="3" lifetime="1"/>
        <Emitter shape="Dot" rate="21" duration="0.25" lifetime="0.9"/></ParticleSystem>)");
    // At 0.4 s the second emitter has given 21 * 0.25 = 5.25, so 5 whole particles. At 0.6 s the
    // delayed burst adds 3. By 1.3 s the first 5 have outlived their 0.9 s, and the burst lasts
    // until 1.5 s.
    for (const auto& [seconds, count] : {std::pair{0.4f, 5}, {0.2f, 8}, {0.7f, 3}}) {
        engine.StepSeconds(seconds);
        EXPECT_EQ(system.ParticleCount(), count);
        EXPECT_TRUE(system.IsPlaying());
    }
    engine.StepSeconds(0.3f);
    EXPECT_FALSE(system.IsPlaying());
}

TEST_F(ParticleTest, ALoopDiesOutWhenItStopsLoopingAndCanBePlayedAgain)
{
    ParticleSystem& system = Add(
        R"(<ParticleSystem loop="true" prewarm="2"><Emitter shape="Dot" burst="1" lifetime="0.8"/></ParticleSystem>)");
    // Prewarming must supply particles before any step has run.
    EXPECT_GT(system.ParticleCount(), 0);
    engine.StepSeconds(3);
    system.loop = false;
    // Turning off the loop lets living particles finish instead of removing them.
    EXPECT_GT(system.ParticleCount(), 0);
    engine.StepSeconds(1.5f);
    EXPECT_FALSE(system.IsPlaying());
    system.Play();
    engine.Step();
    EXPECT_EQ(system.ParticleCount(), 1);
}

TEST_F(ParticleTest, ParticlesShareOneDrawCallAndShowThroughAFigureOnlyByTheirBias)
{
    AddCamera();
    // The square covers all three systems and lies 0.5 nearer to the camera. Without bias a
    // particle is hidden; a bias of 1 brings it in front. With glow its red is added to the blue
    // behind it.
    AddSquare({0, 0, -0.5f}, {0, 0, 1}).SetLocalScale(Vector3(9));
    Add(R"(<ParticleSystem><Emitter shape="Dot" burst="1" offset="-3 0 0" size="2" color="#FF0000"/></ParticleSystem>)");
    Add(R"(<ParticleSystem><Emitter shape="Dot" burst="1" size="2" color="#FF0000" bias="1"/></ParticleSystem>)");
    Add(R"(<ParticleSystem><Emitter shape="Dot" burst="1" offset="3 0 0" size="2" color="#FF0000" bias="1" glow="1"/></ParticleSystem>)");
    engine.Step();
    EXPECT_THAT(ColorAt({-3, 0, 0}), IsNear(0, 0, 1));
    EXPECT_THAT(ColorAt({0, 0, 0}), IsNear(1, 0, 0));
    EXPECT_THAT(ColorAt({3, 0, 0}), IsNear(1, 0, 1));
    // One call for the square and one for the three systems together.
    EXPECT_EQ(Renderer::Instance().DrawCalls(), 2);
}

TEST_F(ParticleTest, AnUnknownShapeIsAnErrorOfTheTemplate)
{
    const auto parsed =
        Template::Parse(R"(<Object><ParticleSystem><Emitter shape="Teapot"/></ParticleSystem></Object>)");
    EXPECT_THAT(parsed.Reason(), testing::HasSubstr("Teapot"));
}

} // namespace
