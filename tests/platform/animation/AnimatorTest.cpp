/*
 * Runs an Animator over one small template and checks the poses, events and state changes it
 * brings about. The fixture registers Bell, instantiates the template and keeps references to the
 * animator and to the Bell on the child object. The tests then advance the engine in steps of 1/60
 * s and compare the child with values worked out from the keys.
 */
#include "platform/animation/Animator.h"
#include "harness/SteppedEngine.h"
#include "platform/scene/ComponentRegistry.h"

#include <gmock/gmock.h>

using namespace Platform;

namespace {

struct Bell : Component {
    // The template's tracks and events go by these names: Bell.tint.a reaches one channel of tint,
    // Bell.Ring calls the method.
    static void Describe(Fields<Bell>& fields)
    {
        fields.Add("tint", &Bell::tint);
        fields.Event("Ring", &Bell::Ring);
    }

    void Ring() { ++rings; }

    Color tint = Color::Black();
    int rings = 0;
};

struct AnimatorTest : testing::Test {
    AnimatorTest()
    {
        ComponentRegistry::Add<Bell>();
        animator = game.Instantiate(R"(
            <Object>
              <Animator entry="Show">
                <State name="Show" next="Sway">
                  <Track object="Bell" property="position.y" keys="0: -100; 0.5: 0" relative="true"/>
                  <Track object="Bell" property="Bell.tint.a" keys="0: 0; 0.5: 1"/>
                  <Event time="0.5" object="Bell" call="Bell.Ring"/>
                </State>
                <State name="Sway" loop="true" duration="1"><Event time="0.25" object="Bell" call="Bell.Ring"/></State>
                <State name="Lift" trigger="Up" fade="0.5"><Track object="Bell" property="position" keys="7 120"/></State>
                <State name="Hide"><Track object="Bell" property="active" keys="0: 1; 0.2: 0 Step"/></State>
              </Animator>
              <Object name="Bell" position="7 20"><Bell/></Object>
            </Object>)")
                       .GetComponent<Animator>();
        bell = animator->Object().GetComponentInChildren<Bell>();
    }

    Harness::SteppedEngine game;
    Ref<Animator> animator;
    Ref<Bell> bell;
};

TEST_F(AnimatorTest, DrivesPropertiesAndEventsAndShowsAStatesEndBeforeTheNext)
{
    // No step has run yet, so the first key already applies on instantiation. It is relative: 20
    // from the template plus -100 gives -80.
    EXPECT_EQ(bell->Object().Position(), Vector3(7, -80, 0));
    game.Step(15);
    EXPECT_NEAR(bell->tint.a, 0.5f, 1e-4f);
    EXPECT_EQ(bell->tint.r, 0);
    game.Step(15);
    EXPECT_EQ(bell->Object().Position(), Vector3(7, 20, 0));
    EXPECT_TRUE(animator->CurrentState().IsName("Show"));
    EXPECT_GE(animator->CurrentState().normalizedTime, 1);
    EXPECT_EQ(bell->rings, 1);

    // Sway lasts 1 s and rings once a turn, so three seconds add 3 to the ring from Show.
    game.StepSeconds(3);
    EXPECT_TRUE(animator->CurrentState().IsName("Sway"));
    EXPECT_EQ(bell->rings, 4);
}

TEST_F(AnimatorTest, ATriggerBlendsFromThePresentPose)
{
    game.StepSeconds(1);
    animator->SetTrigger("Up");
    game.Step(15);
    // The fade takes 30 steps; after 15 the height is halfway from 20 to 120.
    EXPECT_NEAR(bell->Object().Position().y, 70, 0.01f);
    game.Step(20);
    EXPECT_EQ(bell->Object().Position().y, 120);
}

TEST_F(AnimatorTest, AStateJustPlayedReadsAsTimeZeroAndKeepsItsOwnSpeed)
{
    game.Step(10);
    animator->SetStateSpeed("Hide", 2);
    animator->Play("Hide");
    EXPECT_EQ(animator->CurrentState().normalizedTime, 0);
    // Hide takes 0.2 s, which at speed 2 is 0.1 s or 6 steps, so the sixth step switches the
    // object off.
    game.Step(5);
    EXPECT_TRUE(bell->Object().IsActive());
    game.Step();
    EXPECT_FALSE(bell->Object().IsActive());
}

} // namespace
