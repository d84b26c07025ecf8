#pragma once

#include "platform/scene/Component.h"

namespace Platform {

/// A light so far away that it shines along its object's z everywhere. The one switched on last lights the world.
class Light : public Component {
public:
    static void Describe(Fields<Light>& fields);

    Color color;

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Platform
