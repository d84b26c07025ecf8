#pragma once

#include "platform/animation/AnimationClip.h"

namespace Platform {

class Material;
class Mesh;

/// A binary glTF file, converted to the engine's space (docs/graphics.md).
struct ModelFile {
    static constexpr std::string_view assetFolder = "models/";
    static constexpr std::string_view assetExtension = ".glb";

    static Result<Asset<ModelFile>> Load(const std::string& path);

    struct Surface {
        Asset<Mesh> mesh;
        Asset<Material> material;
    };

    struct Joint {
        size_t node;
        Matrix4 meshToBone;
    };

    struct Node {
        std::string name;
        std::vector<size_t> children;
        Vector3 position{0};
        Quaternion rotation = noRotation;
        Vector3 scale{1};
        std::vector<Surface> surfaces;
        std::vector<Joint> joints;
        float shadowRadius = 0;
        std::optional<Color> haloColor;
        float haloDiameter = 1;
    };

    /// They form trees: no node is the child of two, or of itself.
    std::vector<Node> nodes;
    std::vector<size_t> roots;
    std::vector<AnimationClip> clips;
};

} // namespace Platform
