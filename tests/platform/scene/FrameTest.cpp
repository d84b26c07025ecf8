/*
 * Records what happens during a frame and checks the order: component callbacks, streams by phase,
 * finished jobs, drawing and destruction. Tracer components and the actions made by Note write
 * into one shared trace, which the tests compare with the expected sequence. Further tests cover
 * destruction in the middle of a callback, touches and the loading of scenes.
 */
#include "harness/SteppedEngine.h"
#include "platform/input/Input.h"
#include "platform/scene/Scenes.h"
#include "platform/system/Jobs.h"

#include <gmock/gmock.h>

using namespace Platform;
using testing::ElementsAre;

namespace {

using Trace = std::vector<std::string>;

struct Tracer : Component {
    Tracer(Trace& trace, std::string label, int order = 0) : trace(trace), label(std::move(label)), order(order) {}

    void OnCreate() override { trace.push_back(label + "create"); }
    void Start() override { trace.push_back(label + "start"); }
    void Update() override { trace.push_back(label + "update"); }
    void LateUpdate() override { trace.push_back(label + "late"); }
    void OnDisable() override { trace.push_back(label + "disable"); }
    void OnDestroy() override { trace.push_back(label + "destroy"); }
    int ExecutionOrder() const override { return order; }

    // Refers to the trace of the test, which must outlive the component.
    Trace& trace;
    std::string label;
    int order;
};

struct FrameTest : testing::Test {
    Action Note(std::string step)
    {
        return [this, step] { trace.push_back(step); };
    }

    // Declared before the engine and so destroyed after it, because tracers may still write to it
    // while the engine shuts down.
    Trace trace;
    Harness::SteppedEngine game;
};

TEST_F(FrameTest, RunsItsStepsInOrder)
{
    GameObject& object = GameObject::Create("Traced");
    object.AddComponent<Tracer>(trace, "");
    // Subscribed in jumbled order, so that the phases alone decide the sequence. Within one phase
    // the order of subscription counts, as the first and second stream show.
    EveryFrame(Phase::Layout).Subscribe(Note("layout"));
    EveryFrame(Phase::Late).Subscribe(Note("late stream"));
    EveryFrame(Phase::PreLate).Subscribe(Note("pre-late"));
    EveryFrame(Phase::Animation).Subscribe(Note("animation"));
    EveryFrame().Subscribe(Note("first stream"));
    EveryFrame().Subscribe(Note("second stream"));
    EveryFrame(Phase::Input).Subscribe(Note("input"));
    Jobs::Run(
        Jobs::Lane::Assets, [] {}, Note("completion"));

    // The callback runs as the frame is drawn. An object destroyed there still gets its disable
    // and destroy calls before the step returns.
    game.engine.Step(0.1f, [&] {
        trace.push_back("draw");
        object.Destroy();
    });

    EXPECT_THAT(trace,
                ElementsAre("create", "input", "completion", "start", "update", "first stream", "second stream",
                            "animation", "pre-late", "late", "late stream", "layout", "draw", "disable", "destroy"));
}

TEST_F(FrameTest, ComponentsFollowTheirExecutionOrderAndWaitWhileInactive)
{
    GameObject::Create("A").AddComponent<Tracer>(trace, "a:");
    GameObject::Create("B").AddComponent<Tracer>(trace, "b:", -99);
    GameObject& sleeper = GameObject::Create("C");
    sleeper.SetActive(false);
    sleeper.AddComponent<Tracer>(trace, "c:");
    game.Step();
    // Creation follows the order of adding and ignores ExecutionOrder; from Start on, -99 goes
    // before 0. The inactive object is created but not started, and all starts precede the first
    // update.
    EXPECT_THAT(trace, ElementsAre("a:create", "b:create", "c:create", "b:start", "a:start", "b:update", "a:update",
                                   "b:late", "a:late"));

    sleeper.SetActive(true);
    game.Step(2);
    EXPECT_EQ(std::ranges::count(trace, "c:start"), 1);
    EXPECT_EQ(std::ranges::count(trace, "c:update"), 2);
}

TEST_F(FrameTest, AStreamArmedDuringAFrameFirstFiresInTheNext)
{
    int64_t firedIn = 0;
    // Take(1) arms the inner stream in frame 1 alone. Armed again in frame 2, it would fire in
    // frame 3 and overwrite the result.
    EveryFrame(Phase::Input).Take(1).Subscribe([&] { AfterFrames(1).Subscribe([&] { firedIn = Time::Frame(); }); });
    game.Step(3);
    EXPECT_EQ(firedIn, 2);
}

TEST_F(FrameTest, AnObjectMayDestroyItselfFromItsOwnCallback)
{
    const Ref<GameObject> parent = GameObject::Create("Parent");
    const Ref<Tracer> tracer = GameObject::Create("Child", parent).AddComponent<Tracer>(trace, "");
    // The captured string is long enough to need memory of its own, so reading it after Destroy
    // shows whether the running callback was kept alive.
    tracer->Listen(EveryFrame(), [&, captured = std::string(64, 'x')] {
        parent->Destroy();
        // The reference turns empty at once, yet the component's memory lasts until the destroy
        // step at the end of the frame, so its label can still be read.
        EXPECT_FALSE(tracer);
        trace.push_back(tracer->label + captured.substr(0, 1));
    });
    // Neither this listener nor the bound action may run once their owner is gone, even though the
    // listener was due in the same frame.
    tracer->Listen(EveryFrame(), Note("never"));
    const Action bound = tracer->Bound(Note("never"));
    trace.clear();

    game.Step(2);
    bound();

    EXPECT_THAT(trace, ElementsAre("start", "update", "disable", "x", "destroy"));
}

TEST_F(FrameTest, AChildThatGoesWhenSwitchedOffLeavesNoSiblingRunning)
{
    struct Fleeting : Component {
        void OnDisable() override { Object().Destroy(); }
    };
    GameObject& parent = GameObject::Create("Parent");
    // Destroys itself while its parent is switching off the children, which must not make the
    // parent skip the next one.
    GameObject::Create("First", parent).AddComponent<Fleeting>();
    const Tracer& second = GameObject::Create("Second", parent).AddComponent<Tracer>(trace, "");

    parent.SetActive(false);

    EXPECT_FALSE(second.IsRunning());
}

TEST_F(FrameTest, AClickWithinOneFrameIsSeenToBeginAndThenToEnd)
{
    Input::FeedTouch(0, TouchPhase::Began, {10, 20});
    Input::FeedTouch(0, TouchPhase::Ended, {12, 20});
    // Both touches arrive before a frame has run. They are spread over two frames, or code that
    // looks once a frame would miss the press.
    game.Step();
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Began);
    game.Step();
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Ended);
    EXPECT_EQ(Input::Touches()[0].delta, Vector2(2, 0));
    game.Step();
    EXPECT_TRUE(Input::Touches().empty());
}

TEST_F(FrameTest, ScenesLoadAloneOrAdditivelyAndAFailedLoadChangesNothing)
{
    game.WriteAsset("scenes/One.xml", R"(<Scene><Object name="Thing"/></Scene>)");
    std::vector<SceneHandle> scenes;
    // One step is enough for a load to finish. The callback comes even after a failure, with an
    // empty handle, so each call adds one entry.
    const auto load = [&](const char* name, Scenes::Mode mode) {
        Scenes::Load(name, mode, [&](SceneHandle scene) { scenes.push_back(scene); });
        game.Step();
    };

    load("One", Scenes::Mode::Single);
    const Ref<GameObject> kept = GameObject::Create("Kept");
    Scenes::KeepAcrossLoads(*kept);
    const Ref<GameObject> loose = GameObject::Create("Loose");
    load("One", Scenes::Mode::Additive);
    load("Missing", Scenes::Mode::Single);
    ASSERT_EQ(scenes.size(), 3u);
    // The failed load was a Single one, yet the scenes and objects present before it are still
    // there.
    EXPECT_TRUE(scenes[0] && scenes[1] && loose && !scenes[2]);
    EXPECT_THAT(game.log.TakeErrors(), ElementsAre("scenes/Missing.xml: no such asset"));

    load("One", Scenes::Mode::Single);
    // A Single load that succeeds ends both earlier scenes and takes along the loose object; the
    // one marked to be kept stays.
    EXPECT_FALSE(scenes[0] || scenes[1] || loose);
    EXPECT_TRUE(kept && scenes[3]->Find("Thing"));
}

} // namespace
