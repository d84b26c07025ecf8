#pragma once

#include "harness/SteppedEngine.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/Renderer.h"
#include "platform/system/Screen.h"

#include <gmock/gmock.h>

namespace Platform {

/// A small square screen and a camera at z = -5 that sees x and y from -5 to 5 at z = 0, on black.
class DrawingFixture : public testing::Test {
protected:
    DrawingFixture()
    {
        Screen::Current().size = {100, 100};
        for (const char* blend : {"Opaque", "Alpha"}) {
            engine.WriteAsset(
                fmt::format("materials/{}.xml", blend),
                fmt::format(R"(<Material shader="Toon" blend="{}"><Float name="_Unlit" value="1"/></Material>)",
                            blend));
        }
    }
    ~DrawingFixture() override { EXPECT_THAT(engine.log.Errors(), testing::IsEmpty()); }

    Camera& AddCamera(std::string_view effects = "")
    {
        constexpr auto xml =
            R"(<Object position="0 0 -5"><Camera fieldOfView="90" backgroundColor="#000000"/>{}</Object>)";
        return *engine.Instantiate(fmt::format(xml, effects)).GetComponent<Camera>();
    }

    /// An unlit square, two units wide.
    GameObject& AddSquare(Vector3 position, Color color)
    {
        constexpr auto xml = R"(<Object scale="2"><MeshRenderer material="{}"/></Object>)";
        GameObject& square = engine.Instantiate(fmt::format(xml, color.a < 1 ? "Alpha" : "Opaque"));
        square.SetPosition(position);
        square.GetComponent<MeshRenderer>()->OwnMaterial()->SetColor("_Color", color);
        return square;
    }

    /// Draws a frame and gives the colour where the main camera sees a point of the world.
    static Vector3 ColorAt(Vector3 world)
    {
        const Bitmap picture = Renderer::Instance().Capture();
        const Vector3 point = Camera::Main()->WorldToScreenPoint(world);
        return Vector3(picture.At(static_cast<int>(point.x), picture.height - 1 - static_cast<int>(point.y))) / 255.0f;
    }

    Harness::SteppedEngine engine;
};

MATCHER_P3(IsNear, x, y, z, "")
{
    *result_listener << fmt::format("is {} {} {}", arg.x, arg.y, arg.z);
    return glm::distance(Vector3(arg), Vector3(x, y, z)) < 0.02f;
}

} // namespace Platform
