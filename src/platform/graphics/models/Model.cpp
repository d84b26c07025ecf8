/*
 * Turns a loaded model file into objects below the component's own. `OnAttach` first creates an
 * object for each node reachable from a root, then adds renderers and halos in a second pass,
 * because a joint may name a node that comes later in the tree. `objects` runs parallel to
 * `file->nodes`, so an index from the file finds its object.
 */
#include "platform/graphics/models/Model.h"

#include "platform/data/Fields.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/particles/Halo.h"

namespace Platform {

void Model::Describe(Fields<Model>& fields)
{
    fields.Require("file", &Model::file);
}

std::span<const AnimationClip> Model::Clips() const
{
    return file ? file->clips : std::span<const AnimationClip>();
}

void Model::OnAttach()
{
    if (!file)
        return;
    std::vector<Ref<GameObject>> objects(file->nodes.size());
    for (const size_t root : file->roots)
        AddObjects(root, Object(), objects);
    for (size_t index = 0; index < objects.size(); ++index) {
        // Two nodes that are each other's child have no root above them and so get no object.
        if (objects[index])
            AddDrawables(file->nodes[index], *objects[index], objects);
    }
}

// The recursion ends because `FindRoots` has refused nodes with two parents, so what hangs below a
// root is a tree.
void Model::AddObjects(size_t index, GameObject& parent, std::vector<Ref<GameObject>>& objects) const
{
    const ModelFile::Node& node = file->nodes[index];
    GameObject& object = GameObject::Create(node.name, parent);
    objects[index] = object;
    object.SetLocalPosition(node.position);
    object.SetLocalRotation(node.rotation);
    object.SetLocalScale(node.scale);
    for (const size_t child : node.children)
        AddObjects(child, object, objects);
}

void Model::AddDrawables(const ModelFile::Node& node, GameObject& object,
                         std::span<const Ref<GameObject>> objects) const
{
    for (const ModelFile::Surface& surface : node.surfaces) {
        auto& renderer = object.AddComponent<MeshRenderer>();
        renderer.mesh = surface.mesh;
        renderer.SetMaterial(surface.material);
        renderer.ground = Object();
        // The first surface alone carries the radius, so that it is not repeated for each surface
        // of the node.
        renderer.shadowRadius = &surface == &node.surfaces.front() ? node.shadowRadius : 0;
        // The order is kept, because vertices name joints by their place in this list.
        for (const ModelFile::Joint& joint : node.joints)
            renderer.joints.push_back({objects[joint.node], joint.meshToBone});
    }
    if (node.haloColor) {
        auto& halo = object.AddComponent<Halo>();
        halo.color = *node.haloColor;
        halo.diameter = node.haloDiameter;
    }
}

} // namespace Platform
