#pragma once

#include "battle/stage/environment/EnvironmentSetting.h"
#include "core/base/Namespaces.h"
#include "platform/scene/Component.h"

namespace Sorvanta {

/// Sets the stage's environment as the scene starts. Without it a scene has the sky and the fog of the one before.
class FixedEnvironment : public Component {
public:
    static void Describe(Fields<FixedEnvironment>& fields);

private:
    void Start() override;

    EnvironmentType type = EnvironmentType::Noon;
};

} // namespace Sorvanta
