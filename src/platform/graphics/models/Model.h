#pragma once

#include "platform/graphics/models/ModelFile.h"
#include "platform/scene/Component.h"

namespace Platform {

/// Makes the nodes of a model file as objects below its own, with their renderers and halos. Other components of the
/// template can name those objects, and an `Animator` beside it plays the file's clips.
class Model : public Component, public ClipSource {
public:
    static void Describe(Fields<Model>& fields);

    std::span<const AnimationClip> Clips() const override;

private:
    void OnAttach() override;
    void AddObjects(size_t index, GameObject& parent, std::vector<Ref<GameObject>>& objects) const;
    void AddDrawables(const ModelFile::Node& node, GameObject& object, std::span<const Ref<GameObject>> objects) const;

    Asset<ModelFile> file;
};

} // namespace Platform
