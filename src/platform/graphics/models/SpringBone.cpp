/*
 * Simulates the tip of each bone as a damped spring in world space and turns the bone to point at
 * it. OnCreate records the rest pose once; LateUpdate then swings the bones, or rests them while
 * the camera is too far away. The flag isResting joins the two modes: Rest raises it, and the next
 * round of swings then starts afresh from the goals before LateUpdate lowers it.
 */
#include "platform/graphics/models/SpringBone.h"

#include "platform/data/Fields.h"
#include "platform/graphics/Camera.h"
#include "platform/system/Clock.h"

namespace Platform {
namespace {

/// A longer frame would make the springs overshoot without end.
constexpr float longestStep = 1.0f / 25;
/// Keeps hair alive while its wearer stands still.
constexpr Vector3 breezeStrength{7, 0, 4};

} // namespace

void SpringBone::Describe(Fields<SpringBone>& fields)
{
    fields.Add("root", &SpringBone::root);
    fields.Require("prefix", &SpringBone::prefix);
    fields.Add("elasticity", &SpringBone::elasticity);
    fields.Add("damping", &SpringBone::damping);
    fields.Add("stiffness", &SpringBone::stiffness);
    fields.Add("distantDisable", &SpringBone::distantDisable);
    fields.Add("distanceToObject", &SpringBone::distanceToObject);
}

void SpringBone::OnCreate()
{
    for (GameObject* object : (root ? *root : Object()).Descendants()) {
        if (object->name.starts_with(prefix) && object->ChildCount() > 0)
            bones.push_back({object, object->LocalRotation(), object->Child(0).LocalPosition()});
    }
}

void SpringBone::OnDisable()
{
    Rest();
}

void SpringBone::Rest()
{
    isResting = true;
    for (const Bone& bone : bones) {
        if (bone.object)
            bone.object->SetLocalRotation(bone.restRotation);
    }
}

bool SpringBone::IsTooFar() const
{
    const Camera* camera = distantDisable ? Camera::Main() : nullptr;
    return camera && glm::distance(camera->Object().Position(), Object().Position()) > distanceToObject;
}

void SpringBone::LateUpdate()
{
    if (IsTooFar())
        return Rest();
    const float seconds = std::min(Time::Delta(), longestStep);
    // The position shifts the breeze in time, so wearers at different x do not sway in step.
    const double time = Time::Elapsed() + Object().Position().x;
    const Vector3 breeze = breezeStrength * static_cast<float>(std::sin(time * 1.7) * std::sin(time * 0.6));
    for (Bone& bone : bones) {
        if (bone.object)
            Swing(bone, seconds, breeze);
    }
    isResting = false;
}

void SpringBone::Swing(Bone& bone, float seconds, Vector3 breeze) const
{
    GameObject& object = *bone.object;
    // The goal has to be measured from the rest pose; last frame's swing would otherwise feed into
    // it.
    object.SetLocalRotation(bone.restRotation);
    const Vector3 goal = object.TransformPoint(bone.restTip);
    const float length = glm::distance(goal, object.Position());
    // After a rest the stored tip may lie far behind, and pulling it back would show as one
    // violent swing.
    if (isResting) {
        bone.tip = goal;
        bone.velocity = Vector3(0);
    }

    bone.velocity += ((goal - bone.tip) * elasticity - bone.velocity * damping + breeze * length) * seconds;
    const Vector3 stray = bone.tip + bone.velocity * seconds - goal;
    // With the default stiffness of 0.55, a bone of length 0.2 lets its tip stray by at most 0.2 *
    // 0.45 = 0.09.
    bone.tip = goal + Normalized(stray) * std::min(glm::length(stray), length * (1 - stiffness));

    // Both directions are in the space of the bone at rest, which is why the turn between them is
    // multiplied onto the right of restRotation.
    const Vector3 from = Normalized(bone.restTip);
    const Vector3 to = Normalized(object.InverseTransformPoint(bone.tip));
    if (from != Vector3(0) && to != Vector3(0))
        object.SetLocalRotation(bone.restRotation * Quaternion(from, to));
}

} // namespace Platform
