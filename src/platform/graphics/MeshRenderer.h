#pragma once

#include "platform/graphics/Drawable.h"
#include "platform/graphics/Material.h"

namespace Platform {

class Mesh;

/// Draws a mesh with a material, and with an outline when the material has an "_Outline". In data it draws a unit
/// square; other meshes come from a `Model` or from code.
class MeshRenderer : public Drawable {
public:
    static void Describe(Fields<MeshRenderer>& fields);

    /// As many as assets/shaders/MeshVertex.glsl has room for.
    static constexpr size_t mostJoints = 64;

    /// A bone that moves the mesh, with the way from the mesh's space into the bone's at rest.
    struct Joint {
        Ref<GameObject> bone;
        Matrix4 meshToBone{1};
    };

    const Asset<Material>& SharedMaterial() const { return material; }
    void SetMaterial(Asset<Material> value) { material = std::move(value); }
    /// Its material as a copy of its own, free to change. It must have a material.
    const std::shared_ptr<Material>& OwnMaterial();

    std::optional<DrawOrder> OrderIn(const View& view) const override;
    void Draw(const View& view, ParticleBatch& batch) override;
    void DrawShadow(const View& view, ParticleBatch& batch) const override;

    Asset<Mesh> mesh;
    /// With joints, the mesh follows them and not its own object.
    std::vector<Joint> joints;
    bool castsShadow = true;
    /// The size of its soft shadow, which lies level with `ground` (or its own object) under its first joint.
    float shadowRadius = 0;
    Ref<GameObject> ground;

private:
    void OnCreate() override;
    void DrawPass(int pass, const View& view, std::span<const Vector4> jointRows) const;

    Asset<Material> material;
    std::shared_ptr<Material> ownMaterial;
};

} // namespace Platform
