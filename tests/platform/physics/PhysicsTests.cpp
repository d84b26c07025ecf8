/*
 * Casts rays at a ball and a wall and checks what is hit first, how far away, and when nothing is.
 */
#include "platform/physics/Physics.h"
#include "support/DrawingFixture.h"

using namespace Platform;

namespace {

using PhysicsTest = DrawingFixture;

TEST_F(PhysicsTest, ARayHitsTheNearestRunningColliderWithinItsReach)
{
    const Camera& camera = AddCamera();
    // Turned by 90 degrees, the wall is 20 wide and 2 thick, so its front is at z = 4 and its top
    // at y = 2. The scale doubles the ball's radius to 1.
    const GameObject& world = engine.Instantiate(R"(<Object>
        <Object name="Wall" position="0 0 5" rotation="0 90 0"><BoxCollider size="2 4 20"/></Object>
        <Object name="Ball" scale="2"><SphereCollider radius="0.5"/></Object></Object>)");
    const auto cast = [](const Ray& ray, float reach = 100) {
        const auto hit = Physics::Raycast(ray, reach);
        return hit ? fmt::format("{} {:.1f}", hit->collider->Object().name, hit->distance) : "nothing";
    };
    // Rays point along +z unless told otherwise: from z = -5 the ball begins after 4 and the wall
    // after 9.
    EXPECT_EQ(cast({{0, 0, -5}}), "Ball 4.0");
    EXPECT_EQ(cast({{0, 0, -5}}, 3.9f), "nothing");
    EXPECT_EQ(cast({{9, 0, -5}}), "Wall 9.0");
    EXPECT_EQ(cast({{0, 3, -5}}), "nothing");
    EXPECT_EQ(cast({{0, 0, 9}}), "nothing");
    EXPECT_THAT(Physics::Raycast(camera.ScreenPointToRay(camera.WorldToScreenPoint({6, 1, 4})))->point,
                IsNear(6, 1, 4));
    world.Find("Ball")->GetComponent<Collider>()->SetEnabled(false);
    EXPECT_EQ(cast({{0, 0, -5}}), "Wall 9.0");
}

} // namespace
