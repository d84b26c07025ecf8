/*
 * Builds one mesh of flake quads at random places, then feeds the shader the drift and the
 * camera's pose after each frame's updates. Start must find the main camera and a renderer before
 * the mesh is built; cameraTr is set last of the two, so LateUpdate needs to test only that one.
 * The drift is a single offset shared by the whole mesh, so the vertices are never rewritten.
 */
#include "battle/stage/environment/Snow.h"

#include "platform/data/Fields.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Mesh.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/system/Clock.h"
#include "platform/system/Random.h"

#include <glm/gtc/noise.hpp>

namespace Sorvanta {
namespace {

constexpr float flakeSize = 0.1f;
constexpr float fallSpeed = 2;
constexpr float windStrength = 10;
constexpr double windChangeRate = 0.1;
constexpr float neverCulled = 1e8f;

/// From -0.5 to 0.5.
float Gust(Vector2 at)
{
    return glm::perlin(at) / 2;
}

} // namespace

void Snow::Describe(Fields<Snow>& fields)
{
    fields.Add("snowNum", &Snow::snowNum);
    fields.Add("range", &Snow::range);
}

void Snow::Start()
{
    const Camera* camera = Camera::Main();
    renderer = GetComponent<MeshRenderer>();
    if (!camera || !renderer || range <= 0)
        return Object().SetActive(false);
    cameraTr = camera->Object();
    rangeR = 1 / range;
    BuildMesh();
}

void Snow::BuildMesh()
{
    const auto anywhere = [this] { return Random::Cosmetic().Range(-range, range); };
    std::vector<Vector3> vertices;
    std::vector<uint32_t> triangles;
    std::vector<Vector2> uvs;
    for (int flake = 0; flake < snowNum; ++flake) {
        const auto first = static_cast<uint32_t>(vertices.size());
        uvs.insert(uvs.end(), {{0, 0}, {1, 0}, {0, 1}, {1, 1}});
        // The position is evaluated once per flake, so its four corners coincide and only their
        // uvs differ. Flake 2 has first = 8, corners 8 to 11, and triangles 8, 9, 10 and 10, 9,
        // 11.
        vertices.resize(uvs.size(), Vector3{anywhere(), anywhere(), anywhere()});
        triangles.insert(triangles.end(), {first, first + 1, first + 2, first + 2, first + 1, first + 3});
    }
    const auto mesh = std::make_shared<Mesh>("MeshSnowFlakes", vertices, std::move(triangles), uvs);
    // The shader moves the flakes, so bounds taken from the vertices would not say where they are
    // drawn.
    mesh->bounds = {.size = Vector3(neverCulled)};
    renderer->mesh = mesh;
}

void Snow::LateUpdate()
{
    if (!cameraTr)
        return;
    Material& material = *renderer->OwnMaterial();
    material.SetFloat("_Range", range);
    material.SetFloat("_RangeR", rangeR);
    material.SetFloat("_Size", flakeSize);
    material.SetVector("_MoveTotal", move);
    material.SetVector("_CamUp", cameraTr->Up());
    material.SetVector("_TargetPosition", cameraTr->TransformPoint(worldForward * range));
    Drift();
}

void Snow::Drift()
{
    const auto time = static_cast<float>(Time::Elapsed() * windChangeRate);
    // The swapped noise coordinates give x and z different gusts, up to about 5 units a second
    // beside a steady fall of 2.
    const Vector3 velocity(Gust({0, time}) * windStrength, -fallSpeed, Gust({time, 0}) * windStrength);
    // With a range of 16 the edge is 32, so a height of 0.01 that falls by 0.03 wraps to 31.98.
    const float edge = 2 * range;
    // Rounding can wrap a tiny negative drift onto the edge itself; the second wrap takes it to 0.
    move = glm::mod(glm::mod(move + velocity * Time::Delta(), edge), edge);
}

} // namespace Sorvanta
