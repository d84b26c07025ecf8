/*
 * Builds a small binary glTF file in memory and checks how it is drawn, animated and refused when
 * damaged; spring bones are tested on plain objects. The JSON text describes the buffer that
 * FlagData lays out, and Glb joins the two into a file that is written as an asset. Offsets and
 * counts in the JSON must therefore change together with the struct.
 */
#include "platform/animation/Animator.h"
#include "platform/assets/Assets.h"
#include "platform/graphics/models/ModelFile.h"
#include "platform/graphics/models/SpringBone.h"
#include "support/DrawingFixture.h"

using namespace Platform;

namespace {

/// A flag that faces glTF's +z and reaches from x = 2 to 4, on a bone at x = 1 which "Raise" turns by a right angle.
constexpr std::string_view flagJson = R"({"asset": {"version": "2.0"},
"nodes": [{"name": "flag", "mesh": 0, "skin": 0}, {"name": "arm", "translation": [1, 0, 0]}],
"skins": [{"joints": [1], "inverseBindMatrices": 2}],
"meshes": [{"primitives": [{"attributes": {"POSITION": 0}, "indices": 1, "material": 0}]}],
"materials": [{"pbrMetallicRoughness": {"baseColorFactor": [1, 0.214, 0, 1]}, "extras": {"unlit": true}}],
"animations": [{"name": "Raise", "samplers": [{"input": 3, "output": 4}],
                "channels": [{"sampler": 0, "target": {"node": 1, "path": "rotation"}}]}],
"accessors": [{"bufferView": 0, "componentType": 5126, "type": "VEC3", "count": 4},
              {"bufferView": 0, "componentType": 5125, "type": "SCALAR", "count": 6, "byteOffset": 152},
              {"bufferView": 0, "componentType": 5126, "type": "MAT4", "count": 1, "byteOffset": 48},
              {"bufferView": 0, "componentType": 5126, "type": "SCALAR", "count": 2, "byteOffset": 112},
              {"bufferView": 0, "componentType": 5126, "type": "VEC4", "count": 2, "byteOffset": 120}],
"bufferViews": [{"buffer": 0, "byteLength": 176}], "buffers": [{"byteLength": 176}]})";

// The bytes of this struct are the file's buffer, without padding: corners at 0, the matrix at 48,
// times at 112, rotations at 120 and triangles at 152, 176 bytes in all.
struct FlagData {
    Vector3 corners[4]{{2, -1, 0}, {4, -1, 0}, {2, 1, 0}, {4, 1, 0}};
    // Moves the mesh by -1 in x into the space of the bone at x = 1, so a corner at x = 2 lies 1
    // from the bone.
    Matrix4 meshToBone{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {-1, 0, 0, 1}};
    float times[2]{0, 1};
    /// The second key is negated, as exporters are free to write it.
    Vector4 rotations[2]{{0, 0, 0, 1}, {0, 0, -0.7071f, -0.7071f}};
    uint32_t triangles[6]{0, 1, 2, 2, 1, 3};
};

// Copies the memory as it stands, so it suits plain values without pointers, and gives the
// little-endian numbers of glTF just on a little-endian machine.
std::string Bytes(const auto& value)
{
    return {reinterpret_cast<const char*>(&value), sizeof value};
}

std::string Glb(std::string json)
{
    const auto chunk = [](const char* kind, const std::string& body) {
        // The kind takes four bytes. "BIN" has three letters, and its terminating zero supplies
        // the fourth, as the format wants.
        return Bytes(static_cast<uint32_t>(body.size())) + std::string(kind, 4) + body;
    };
    // Chunks must end on a multiple of four, and JSON is padded with spaces: 5 characters become
    // 8.
    json.resize((json.size() + 3) / 4 * 4, ' ');
    const std::string chunks = chunk("JSON", json) + chunk("BIN", Bytes(FlagData{}));
    // The total length includes the 12 bytes of this header.
    return "glTF" + Bytes(uint32_t{2}) + Bytes(static_cast<uint32_t>(chunks.size() + 12)) + chunks;
}

using ModelTest = DrawingFixture;

TEST_F(ModelTest, ASkinnedMeshLooksAsItWasAuthoredAndFollowsItsBone)
{
    AddCamera();
    engine.WriteAsset("models/Flag.glb", Glb(std::string(flagJson)));
    // Turned to face the camera, it must look as it does in an editor: not mirrored, not inside out.
    const GameObject& flag =
        engine.Instantiate(R"(<Object rotation="0 180 0"><Model file="Flag"/><Animator/></Object>)");
    // The material's green of 0.214 is linear, which is about 0.5 on screen.
    EXPECT_THAT(ColorAt({3, 0, 0}), IsNear(1, 0.5, 0));

    // Halfway through, the bone has turned by 45 degrees. The flag's middle, 2 from the bone, is
    // then at (1 + 1.41, 1.41). Interpolating towards the negated key the long way round would
    // miss it.
    flag.GetComponent<Animator>()->Play("Raise", 0.5f);
    EXPECT_THAT(ColorAt({2.4f, 1.4f, 0}), IsNear(1, 0.5, 0));
    flag.GetComponent<Animator>()->Play("Raise", 1);
    // Fully raised, the flag reaches from y = 1 to 3 above the bone.
    EXPECT_THAT(ColorAt({1, 2.7f, 0}), IsNear(1, 0.5, 0));
    EXPECT_THAT(ColorAt({3, 0, 0}), IsNear(0, 0, 0));
}

TEST_F(ModelTest, ADamagedFileIsRefusedByName)
{
    // In order: vertices beyond the buffer, a triangle corner without a vertex, a joint that is no
    // node, a child listed twice, a missing material, a missing accessor, broken JSON, and an
    // image that claims 900000000 of 176 bytes.
    const std::vector<std::pair<std::string, std::string>> damages{
        {R"("count": 4)", R"("count": 400)"},
        {R"("count": 4)", R"("count": 3)"},
        {R"("joints": [1])", R"("joints": [7])"},
        {R"("mesh": 0)", R"("mesh": 0, "children": [1, 1])"},
        {R"("material": 0)", R"("material": 3)"},
        {R"("output": 4)", R"("output": 9)"},
        {R"("nodes")", "nodes"},
        {R"("byteLength": 176}], "buffers")",
         R"("byteLength": 176}, {"buffer": 0, "byteLength": 900000000}], "textures": [{"source": 0}],
            "images": [{"bufferView": 1, "mimeType": "image/png"}],
            "materials": [{"pbrMetallicRoughness": {"baseColorTexture": {"index": 0}}}], "buffers")"}};
    for (const auto& [sound, damaged] : damages) {
        engine.WriteAsset("models/Damaged.glb", Glb(ReplaceAll(flagJson, sound, damaged)));
        EXPECT_THAT(Assets::TryLoad<ModelFile>("Damaged").Reason(), testing::HasSubstr("Damaged.glb")) << damaged;
    }
}

TEST_F(ModelTest, SpringBonesTrailThenSettleAndRestWhenSwitchedOff)
{
    GameObject& head = engine.Instantiate(R"(<Object><SpringBone prefix="hair"/>
        <Object name="hair"><Object name="tip" position="0 -1 0"/></Object></Object>)");
    const auto lag = [&] { return head.Position().x - head.Find("tip")->Position().x; };
    // Lets the bones take up their rest pose before the jump.
    engine.Step();
    head.SetPosition({50, 0, 0});
    engine.Step();
    // The tip trails, but by less than the bone's length of 1, although the head has jumped by 50.
    EXPECT_THAT(lag(), testing::AllOf(testing::Gt(0.3f), testing::Lt(0.5f)));
    engine.StepSeconds(2);
    EXPECT_NEAR(lag(), 0, 0.06f);
    // Stirs the bone again, so that the exact 0 below comes from switching off and not from having
    // settled.
    head.SetPosition({0, 0, 0});
    engine.Step();
    head.GetComponent<SpringBone>()->SetEnabled(false);
    EXPECT_EQ(lag(), 0);
}

} // namespace
