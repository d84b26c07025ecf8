#pragma once

#include "core/base/Namespaces.h"
#include "platform/assets/Asset.h"
#include "platform/base/Curve.h"
#include "platform/data/Describe.h"

namespace Platform {
struct AnimatorController;
class Texture;
} // namespace Platform

namespace Sorvanta {

/// A face that can be asked for by name.
struct TextureInfo {
    static void Describe(Fields<TextureInfo>& fields);

    std::string name;
    Asset<Texture> texture;
};

/// The face that goes with a motion.
struct MotionRelatedTextureInfo {
    static void Describe(Fields<MotionRelatedTextureInfo>& fields);

    /// Whether the delay is longer than one frame at 30 a second.
    bool HasDelay() const { return delay > 1.0f / 30; }

    std::string motionName;
    float delay = 0;
    Asset<Texture> texture;
};

struct SpringBoneColliderInfo {
    static void Describe(Fields<SpringBoneColliderInfo>& fields);

    std::string name;
    Vector3 center{0};
    float radius = 0;
    float height = 0;
};

/// An artist's notes on a chain of spring bones; the running game does not read them.
struct SpringBoneInfo {
    static void Describe(Fields<SpringBoneInfo>& fields);

    bool isEnabled = false;
    float damping = 0;
    Curve dampingDistrib;
    float elasticity = 0;
    Curve elasticityDistrib;
    float stiffness = 0;
    Curve stiffnessDistrib;
    float inert = 0;
    Curve inertDistrib;
    float radius = 5;
    Curve radiusDistrib;
    std::vector<SpringBoneColliderInfo> colliderInfoList;
};

/// The faces of one party model.
struct PlayerChara3DModelInfo {
    static void Describe(Fields<PlayerChara3DModelInfo>& fields);

    Asset<Texture> faceTexture;
    Asset<Texture> faceHalfClosedTexture;
    Asset<Texture> faceFullClosedTexture;
    std::vector<TextureInfo> faceTextureList;
    std::vector<MotionRelatedTextureInfo> motionRelatedTextureList;
    Asset<AnimatorController> charaMotionController;
    SpringBoneInfo hairSpringBoneInfo;
    SpringBoneInfo skirtSpringBoneInfo;
};

} // namespace Sorvanta
