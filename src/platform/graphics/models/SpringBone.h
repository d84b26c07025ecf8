#pragma once

#include "platform/scene/Component.h"

namespace Platform {

/// Lets chains of bones trail behind the motion of a model and settle again, as hair and hems do. It moves every bone
/// below its object (or below `root`) whose name starts with `prefix` and that has a child.
class SpringBone : public Component {
public:
    static void Describe(Fields<SpringBone>& fields);

    /// Whether the bones rest while the main camera is further away than the distance.
    bool distantDisable = false;
    float distanceToObject = 20;

private:
    struct Bone {
        Ref<GameObject> object;
        Quaternion restRotation;
        /// Where its child is, in its own space.
        Vector3 restTip;
        Vector3 tip{0};
        Vector3 velocity{0};
    };

    void OnCreate() override;
    void OnDisable() override;
    void LateUpdate() override;
    bool IsTooFar() const;
    void Rest();
    void Swing(Bone& bone, float seconds, Vector3 breeze) const;

    Ref<GameObject> root;
    std::string prefix;
    /// How hard a tip is pulled to where the animation would have it, and how fast its swinging dies down.
    float elasticity = 140;
    float damping = 9;
    /// From 0 to 1: how little of its own length a tip may stray.
    float stiffness = 0.55f;

    std::vector<Bone> bones;
    bool isResting = true;
};

} // namespace Platform
