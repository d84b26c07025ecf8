#pragma once

#include "core/base/Namespaces.h"
#include "platform/scene/Component.h"

namespace Platform {
class Animator;
}

namespace Sorvanta {

/// The celebration of a step of growth, which is its animator's "Show" state.
class GrowthEffect : public Component {
public:
    static void Describe(Fields<GrowthEffect>& fields);

protected:
    Ref<Animator> animator;
};

/// The burst of one level. It removes itself.
class EnhanceEffect : public GrowthEffect {
public:
    void SetUp();
};

/// An effect with which its screen ends. It stays, so that its layout keeps every touch off until the screen is gone.
class ClosingEffect : public GrowthEffect {
public:
    void SetUp(Action onCompleted);
};

class ReviveEffect : public ClosingEffect {};
class SorceryUpEffect : public ClosingEffect {};

} // namespace Sorvanta
