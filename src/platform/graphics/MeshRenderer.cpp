/*
 * Decides whether and when a mesh is drawn, and draws it with its outline and its soft shadow.
 * `OrderIn` leaves out what the view cannot see and ranks the rest. `Draw` gathers one matrix per
 * joint and runs the surface pass, then the outline pass if the material asks for it. `DrawShadow`
 * draws nothing itself but adds a flat shape to the particle batch.
 */
#include "platform/graphics/MeshRenderer.h"

#include "platform/data/Fields.h"
#include "platform/graphics/Mesh.h"
#include "platform/graphics/ShaderProgram.h"
#include "platform/graphics/particles/ParticleBatch.h"

namespace Platform {
namespace {

constexpr int surfacePass = 0;
constexpr int outlinePass = 1;
constexpr size_t rowsPerJoint = 3;
/// A pose can reach this many times as far as the mesh does at rest.
constexpr float poseReach = 2.5f;
constexpr Color shadowColor = Color::Hex(0x171A33, 0.42f);
constexpr float shadowLift = 0.02f;
constexpr float shadowBias = 0.15f;

// Matrices are indexed by column first, so this gathers each row across the columns, with the
// translation in w. The fourth row is left out, as it is 0, 0, 0, 1 for any matrix that only
// moves, turns and scales.
void WriteRows(const Matrix4& matrix, Vector4* rows)
{
    for (int row = 0; row < static_cast<int>(rowsPerJoint); ++row)
        rows[row] = {matrix[0][row], matrix[1][row], matrix[2][row], matrix[3][row]};
}

} // namespace

void MeshRenderer::Describe(Fields<MeshRenderer>& fields)
{
    fields.Require("material", &MeshRenderer::material);
}

void MeshRenderer::OnCreate()
{
    if (material && !mesh)
        mesh = Mesh::MakeQuad();
}

const std::shared_ptr<Material>& MeshRenderer::OwnMaterial()
{
    // Later calls return the same copy, until `SetMaterial` puts another material in place and the
    // next call copies that one.
    if (material != ownMaterial)
        material = ownMaterial = material->Copy();
    return ownMaterial;
}

std::optional<DrawOrder> MeshRenderer::OrderIn(const View& view) const
{
    if (!mesh || !material)
        return std::nullopt;
    const Vector3 center = Object().TransformPoint(mesh->bounds.center);
    // Half the diagonal of the scaled box: a size of 3, 4, 0 at scale 1 gives 2.5, or 6.25 with
    // joints. Materials without a depth test skip the visibility check.
    const float radius = glm::length(mesh->bounds.size * Object().LossyScale()) / 2;
    if (material->state.depthTest && !view.Sees(center, joints.empty() ? radius : radius * poseReach))
        return std::nullopt;
    // The depth is negated because lower ranks draw first: something 10 away gets -10 and comes
    // before something 5 away.
    if (material->IsTransparent())
        return DrawOrder{true, material->order, -view.DepthOf(center)};
    // Small things stand in front of large ones, whose hidden pixels are then never shaded.
    return DrawOrder{.rank = radius};
}

void MeshRenderer::Draw(const View& view, ParticleBatch& batch)
{
    // Particles batched so far come earlier in the order, so they must be drawn before this mesh.
    batch.Flush(view);
    std::array<Vector4, mostJoints * rowsPerJoint> rows;
    const size_t count = std::min(joints.size(), mostJoints);
    // Without joints these rows alone place the mesh; with joints the first one overwrites them.
    WriteRows(Object().LocalToWorld(), rows.data());
    for (size_t i = 0; i < count; ++i) {
        const GameObject& bone = joints[i].bone ? *joints[i].bone : Object();
        WriteRows(bone.LocalToWorld() * joints[i].meshToBone, &rows[i * rowsPerJoint]);
    }
    const auto used = std::span(rows).first(std::max<size_t>(count, 1) * rowsPerJoint);
    DrawPass(surfacePass, view, used);
    if (material->GetFloat("_Outline") > 0 && !ShaderGlobals().IsKeywordEnabled("IGNORE_OUTLINE"))
        DrawPass(outlinePass, view, used);
}

void MeshRenderer::DrawPass(int pass, const View& view, std::span<const Vector4> jointRows) const
{
    const ShaderProgram& program = material->Apply(pass, joints.empty() ? "" : "SKINNED");
    if (pass == outlinePass) {
        // The outline is the inside of a slightly larger copy.
        RenderState state = material->state;
        state.cull = CullMode::Front;
        // `Apply` has just set the material's own culling, so this must come after it.
        Gpu::SetState(state);
    }
    program.Set("_ViewProjection", view.worldToClip);
    program.Set("_Joints", jointRows);
    mesh->Draw();
}

void MeshRenderer::DrawShadow(const View& view, ParticleBatch& batch) const
{
    if (!castsShadow || shadowRadius <= 0)
        return;
    const GameObject& level = ground ? *ground : Object();
    Vector3 center = (!joints.empty() && joints.front().bone ? *joints.front().bone : Object()).Position();
    // Only the height comes from the ground; the lift keeps the shadow out of the ground's own
    // plane.
    center.y = level.Position().y + shadowLift;
    const float radius = shadowRadius * level.LossyScale().x;
    batch.Add({center, worldRight * radius, worldForward * radius, batch.shadowShape, shadowColor, 0, shadowBias},
              view);
}

} // namespace Platform
