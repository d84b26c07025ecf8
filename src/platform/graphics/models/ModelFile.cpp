/*
 * Loads a binary glTF file and turns it into nodes, surfaces and animation clips in the engine's
 * left-handed space. `Load` reads and parses the bytes, then `Convert` makes the materials, the
 * nodes that use them, the roots and last the clips. Nodes keep their place in the file
 * throughout, because children, joints and roots name them by index. Helpers report bad content by
 * throwing, and `Load` turns that into a failure.
 */
#include "platform/graphics/models/ModelFile.h"

#include "platform/assets/AssetFiles.h"
#include "platform/base/Strings.h"
#include "platform/data/Values.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/models/GltfSurfaces.h"

#include <glm/gtc/type_ptr.hpp>
#include <tiny_gltf.h>

namespace Platform {
namespace {

using namespace Gltf;

/// The parser has not checked that these bytes lie within the file. `ImageBytes` finds them again, with that check.
bool SkipImage(tinygltf::Image*, int, std::string*, std::string*, int, int, const unsigned char*, int, void*)
{
    // Claiming success lets parsing go on; `MakeTexture` decodes the picture later.
    return true;
}

std::string NodeName(const tinygltf::Model& file, int index)
{
    const std::string& name = file.nodes.at(index).name;
    // An unnamed node 3 becomes `node3`. Objects and animation tracks both get their names here,
    // so that they match.
    return name.empty() ? fmt::format("node{}", index) : name;
}

std::vector<ModelFile::Joint> ReadJoints(const tinygltf::Model& file, const tinygltf::Skin& skin)
{
    const Numbers matrices = Read(file, skin.inverseBindMatrices);
    if (skin.joints.size() > MeshRenderer::mostJoints)
        throw std::runtime_error("a skin has too many joints");
    // A matrix has 16 floats. Spare matrices are ignored.
    if (matrices.width != sizeof(Matrix4) / sizeof(float) || matrices.Count() < skin.joints.size())
        throw std::runtime_error("a skin lacks a matrix for each joint");
    Matrix4 mirror(1);
    mirror[0].x = -1;
    std::vector<ModelFile::Joint> joints;
    // A negative index turns into a huge `size_t` and fails the check below.
    for (const size_t node : skin.joints) {
        if (node >= file.nodes.size())
            throw std::runtime_error("a skin names a node that is not there");
        // `joints.size()` is the number of the next matrix. The mirrors take an engine point into
        // glTF's space and the result back again, so a translation of (2, 3, 4) becomes (-2, 3,
        // 4).
        joints.push_back({node, mirror * glm::make_mat4(&matrices.values[joints.size() * matrices.width]) * mirror});
    }
    return joints;
}

// Numbers that are missing leave the node's defaults. Scale needs no mirroring, since flipping x
// before and after a scale along the axes cancels out.
void ReadPlacement(const tinygltf::Node& source, ModelFile::Node& node)
{
    if (!source.matrix.empty())
        throw std::runtime_error("a node is placed by a matrix, not by translation, rotation and scale");
    if (const auto& numbers = source.translation; numbers.size() == 3)
        node.position = Mirrored(glm::make_vec3(numbers.data()));
    if (const auto& numbers = source.rotation; numbers.size() == 4)
        node.rotation = MirroredRotation(glm::make_vec4(numbers.data()));
    if (const auto& numbers = source.scale; numbers.size() == 3)
        node.scale = glm::make_vec3(numbers.data());
}

/// `materials` starts with the default material, which glTF numbers -1.
ModelFile::Node ReadNode(const tinygltf::Model& file, int index, const std::vector<Asset<Material>>& materials)
{
    const tinygltf::Node& source = file.nodes.at(index);
    ModelFile::Node node{NodeName(file, index), {source.children.begin(), source.children.end()}};
    ReadPlacement(source, node);
    // Joints come before surfaces, because `MakeMesh` checks the vertices against their count.
    if (source.skin >= 0)
        node.joints = ReadJoints(file, file.skins.at(source.skin));
    if (source.mesh >= 0) {
        for (const tinygltf::Primitive& primitive : file.meshes.at(source.mesh).primitives)
            node.surfaces.push_back(
                {MakeMesh(file, primitive, node.joints.size()), materials.at(primitive.material + 1)});
    }
    node.shadowRadius = Extra(source.extras, "shadow");
    node.haloDiameter = Extra(source.extras, "size", node.haloDiameter);
    // `emplace` runs only when the extra exists, so `haloColor` stays empty without it and `Model`
    // adds no halo.
    if (source.extras.Has("halo") &&
        !ParseValue(source.extras.Get("halo").Get<std::string>(), node.haloColor.emplace()))
        throw std::runtime_error("a halo's colour cannot be read");
    return node;
}

// Counts how often each node is named as a child; nodes never named are roots. A child listed
// twice by one parent fails as well, and a child out of range makes `at` throw.
std::vector<size_t> FindRoots(const std::vector<ModelFile::Node>& nodes)
{
    std::vector<int> parentCounts(nodes.size());
    for (const ModelFile::Node& node : nodes) {
        for (const size_t child : node.children) {
            if (++parentCounts.at(child) > 1)
                throw std::runtime_error("a node has two parents");
        }
    }
    std::vector<size_t> roots;
    for (size_t node = 0; node < nodes.size(); ++node) {
        if (parentCounts[node] == 0)
            roots.push_back(node);
    }
    return roots;
}

AnimationTrack ReadTrack(const tinygltf::Model& file, const tinygltf::AnimationChannel& channel,
                         const tinygltf::AnimationSampler& sampler)
{
    const bool isRotation = channel.target_path == "rotation";
    const bool isPosition = channel.target_path == "translation";
    if (sampler.interpolation == "CUBICSPLINE" || !(isRotation || isPosition || channel.target_path == "scale"))
        throw std::runtime_error("an animation uses splines or morph targets");

    AnimationTrack track{NodeName(file, channel.target_node), isRotation   ? "orientation"
                                                              : isPosition ? "position"
                                                                           : "scale"};
    const Numbers values = Read(file, sampler.output);
    std::vector<Curve::Key>& keys = track.keys.keys;
    // `keys.size()` is the number of the current key. Too few output values make `At` throw.
    for (const float time : Read(file, sampler.input).values) {
        // The signs do what `Mirrored` and `MirroredRotation` do elsewhere: a rotation flips y and
        // z, a position x, a scale nothing.
        Vector4 value =
            values.At(keys.size()) * (isRotation ? Vector4(1, -1, -1, 1) : Vector4(isPosition ? -1 : 1, 1, 1, 1));
        // Of a quaternion and its negation, the one nearer to the last key takes the short way round.
        if (isRotation && !keys.empty() && glm::dot(value, keys.back().value) < 0)
            value = -value;
        keys.push_back({time, value, sampler.interpolation == "STEP" ? Ease::Step : Ease::Linear});
    }
    return track;
}

ModelFile Convert(const tinygltf::Model& file)
{
    std::vector<Asset<Material>> materials;
    // Begins at -1 for the default material, so that `primitive.material + 1` in `ReadNode` finds
    // the right one.
    for (int index = -1; index < std::ssize(file.materials); ++index)
        materials.push_back(MakeMaterial(file, index));

    ModelFile model;
    for (int index = 0; index < std::ssize(file.nodes); ++index)
        model.nodes.push_back(ReadNode(file, index, materials));
    model.roots = FindRoots(model.nodes);
    for (const tinygltf::Animation& animation : file.animations) {
        AnimationClip& clip = model.clips.emplace_back(animation.name);
        clip.loop = Extra(animation.extras, "loop") != 0;
        for (const tinygltf::AnimationChannel& channel : animation.channels)
            clip.tracks.push_back(ReadTrack(file, channel, animation.samplers.at(channel.sampler)));
    }
    return model;
}

} // namespace

Result<Asset<ModelFile>> ModelFile::Load(const std::string& path)
{
    const auto bytes = AssetFiles::Read(path);
    if (!bytes)
        return bytes.Error();
    tinygltf::TinyGLTF parser;
    parser.SetImageLoader(SkipImage, nullptr);
    // A model is one file: a URI in it could lead out of the asset folder.
    parser.SetFsCallbacks({});
    tinygltf::Model file;
    std::string error;
    std::string warning;
    try {
        if (!parser.LoadBinaryFromMemory(&file, &error, &warning, reinterpret_cast<const unsigned char*>(bytes->data()),
                                         static_cast<unsigned>(bytes->size())))
            return Fail("{}: {}", path, Trim(error));
        // `file` goes away with this call, and `ImageBytes` returns views into it, so pictures
        // have to be decoded during `Convert`.
        return std::make_shared<ModelFile>(Convert(file));
    } catch (const std::exception& fault) {
        return Fail("{}: {}", path, fault.what());
    }
}

} // namespace Platform
