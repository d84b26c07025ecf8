/*
 * Checks the services around a screen's content: fitting to the safe area, the letter box at the
 * sides, objects that remove themselves, and the sparkle under a tap. The tests set a screen size
 * or feed touches, step the engine, and then read back layout, hit tests or the object tree.
 */
#include "core/scenes/ScreenServices.h"
#include "app/Game.h"
#include "core/scenes/TapEffectManager.h"
#include "core/ui/popups/OkPopup.h"
#include "core/ui/popups/PopupManager.h"
#include "harness/SteppedEngine.h"
#include "platform/input/Input.h"
#include "platform/system/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Ui.h"

#include <gtest/gtest.h>

namespace Sorvanta {
namespace {

class ScreenServicesTest : public testing::Test {
protected:
    ScreenServicesTest() { RegisterComponents(); }

    Harness::SteppedEngine engine;
};

TEST_F(ScreenServicesTest, ThePanelFollowsTheSafeAreaAndOnlyAWideScreenMatchesHeight)
{
    Screen& screen = Screen::Current();
    screen.size = {1080, 2400};
    // Both corners are shares of the screen: 0.05 * 2400 = 120 and 0.9 * 2400 = 2160, the edges
    // expected below. The panel's own position and size in the layout are there to be overwritten.
    screen.safeShare = {{0, 0.05f}, {1, 0.9f}};
    const GameObject& root = engine.Instantiate(R"(<Object><Canvas match="0"/><SetCanvasBounds panel="Panel"/>
        <Object name="Panel" position="9 9" size="50 50"/></Object>)");
    engine.Step(2);
    const Rect fitted = Ui::ScreenRect(root.Child(0));
    EXPECT_NEAR(fitted.min.y, 120, 0.1f);
    EXPECT_NEAR(fitted.max.y, 2160, 0.1f);
    EXPECT_EQ(root.GetComponent<Canvas>()->match, 0);

    // The size changes while the canvas is on screen, so the component has to react to it and not
    // just set itself up at the start.
    screen.size = {1536, 2048};
    engine.Step();
    EXPECT_EQ(root.GetComponent<Canvas>()->match, 1);
}

TEST_F(ScreenServicesTest, TheLetterBoxCoversNothingThatIsAnchoredToAnEdge)
{
    Screen::Current().size = {1000, 1334};
    // The result is dropped, as the call is needed just so that the letter box exists before the
    // layout is shown.
    LetterBoxManager::Instance();
    const GameObject& root = engine.Instantiate(R"(<Object><Canvas/>
        <Object anchor="right" size="20 20"><GraphicCast/></Object></Object>)");
    engine.Step();
    // The two points lie 20 pixels apart on either side of the bar's inner edge. An object
    // anchored to the right is found at 865 on a screen 1000 wide, so it keeps to the picture's
    // edge and not to the screen's.
    EXPECT_EQ(Ui::HitTest({865, 667}).object, &root.Child(0));
    ASSERT_TRUE(Ui::HitTest({885, 667}));
    EXPECT_TRUE(Ui::HitTest({885, 667}).object->IsWithin(LetterBoxManager::Instance().Object()));
}

TEST_F(ScreenServicesTest, APopupsVeilLiesOverTheLetterBoxAsWell)
{
    Screen::Current().size = {1000, 1334};
    LetterBoxManager::Instance();
    const Ref<OkPopup> popup = PopupManager::Instance().Open<OkPopup>();
    engine.StepSeconds(1);
    // Both points lie 40 pixels from a side and so within the bars. A hit inside the popup shows
    // that its veil is drawn above them.
    for (const Vector2 side : {Vector2(40, 667), Vector2(960, 667)}) {
        ASSERT_TRUE(Ui::HitTest(side)) << side.x;
        EXPECT_TRUE(Ui::HitTest(side).object->IsWithin(popup->Object())) << side.x;
    }
}

// The animation and the particles last 0.5 s, so everything is still there at 0.4 s and finished
// at 0.7 s. The second case removes its named ancestor and not just the object that carries the
// particles, and the third is switched off but kept.
TEST_F(ScreenServicesTest, DestructorsWaitForTheEndOfWhatTheyWatch)
{
    const GameObject& root = engine.Instantiate(R"(<Object>
        <Object name="Animated"><Animator entry="Go"><State name="Go" duration="0.5"/></Animator><AnimatorDestructor/></Object>
        <Object name="Holder"><Object>
            <ParticleSystem><Emitter shape="Glow" burst="1" lifetime="0.5"/></ParticleSystem><ParticleDestructor destructorTarget="Holder"/>
        </Object></Object>
        <Object name="Kept"><ParticleSystem><Emitter shape="Glow" burst="1" lifetime="0.5"/></ParticleSystem><ParticleDeactivator/></Object>
        </Object>)");
    engine.StepSeconds(0.4f);
    ASSERT_EQ(root.ChildCount(), 3);
    EXPECT_TRUE(root.Child(2).IsActive());
    engine.StepSeconds(0.3f);
    ASSERT_EQ(root.ChildCount(), 1);
    // The object is looked up by name because it must still be in the tree, merely inactive.
    EXPECT_FALSE(root.Find("Kept")->IsActive());
}

TEST_F(ScreenServicesTest, ASparkleAppearsUnderATapOnlyWhileSwitchedOnAndReturnsToItsPool)
{
    const auto tap = [&] {
        // Both phases are fed before a frame is stepped, so a touch that begins and ends within
        // one frame has to count as a tap.
        Input::FeedTouch(0, TouchPhase::Began, {475, 467});
        Input::FeedTouch(0, TouchPhase::Ended, {475, 467});
        engine.Step(3);
    };
    const auto showing = [] {
        auto sparkles = Scenes::Root().GetComponentsInChildren<TapEffect>();
        // Pooled sparkles can stay in the scene after use, so counting the objects would not do.
        // Those that are not running are taken out.
        std::erase_if(sparkles, [](const TapEffect* sparkle) { return !sparkle->IsRunning(); });
        return sparkles;
    };
    TapEffectManager& manager = TapEffectManager::Instance();
    // The manager exists but has not been switched on, so this tap must leave no trace.
    tap();
    EXPECT_TRUE(showing().empty());

    manager.isActive = true;
    tap();
    ASSERT_EQ(showing().size(), 1u);
    // The tap at (475, 467) becomes (100, -200), which at a scale of one means an origin at (375,
    // 667).
    EXPECT_LT(glm::distance(showing()[0]->Object().Position(), Vector3(100, -200, 1)), 0.01f);
    engine.StepSeconds(1);
    EXPECT_TRUE(showing().empty());
}

} // namespace
} // namespace Sorvanta
