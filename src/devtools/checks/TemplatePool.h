#pragma once

#include "core/base/Namespaces.h"
#include "platform/scene/Template.h"

#include <deque>
#include <map>

namespace Sorvanta {

/// A fixed number of copies of each template, which are used in turn. They lie at the top of the active scene.
class TemplatePool {
public:
    /// The copies stay switched off until they are used. A template that already has a pool keeps it.
    void CreatePool(const Template& source, int count);
    /// Moves the copy that has waited longest. A template without a pool, or none at all, does nothing.
    void Reuse(const Template* source, Vector3 position, Quaternion rotation);

private:
    std::map<const Template*, std::deque<Ref<GameObject>>> pools;
};

} // namespace Sorvanta
