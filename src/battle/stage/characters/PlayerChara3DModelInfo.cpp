/*
 * Binds the face and spring bone data of a party model to the keys under which its fields are
 * described. The structures nest: the model's description holds lists of named faces and motion
 * faces and two spring bone blocks, each with its own list of colliders. Fields bound with Require
 * have to be present, while those bound with Add may be left out and then keep the defaults of
 * their structure.
 */
#include "battle/stage/characters/PlayerChara3DModelInfo.h"

#include "platform/animation/AnimationClip.h"
#include "platform/data/Fields.h"
#include "platform/graphics/Texture.h"

namespace Sorvanta {

void TextureInfo::Describe(Fields<TextureInfo>& fields)
{
    // Both are needed, since ChangeFace finds an entry by its name and then puts on its texture.
    fields.Require("name", &TextureInfo::name);
    fields.Require("texture", &TextureInfo::texture);
}

void MotionRelatedTextureInfo::Describe(Fields<MotionRelatedTextureInfo>& fields)
{
    fields.Require("motionName", &MotionRelatedTextureInfo::motionName);
    // In seconds from the start of the motion. Left out, it stays 0 and the face is due at once.
    fields.Add("delay", &MotionRelatedTextureInfo::delay);
    fields.Require("texture", &MotionRelatedTextureInfo::texture);
}

void SpringBoneColliderInfo::Describe(Fields<SpringBoneColliderInfo>& fields)
{
    fields.Add("name", &SpringBoneColliderInfo::name);
    fields.Add("center", &SpringBoneColliderInfo::center);
    fields.Add("radius", &SpringBoneColliderInfo::radius);
    fields.Add("height", &SpringBoneColliderInfo::height);
}

void SpringBoneInfo::Describe(Fields<SpringBoneInfo>& fields)
{
    fields.Add("isEnabled", &SpringBoneInfo::isEnabled);
    fields.Add("damping", &SpringBoneInfo::damping);
    fields.Add("dampingDistrib", &SpringBoneInfo::dampingDistrib);
    fields.Add("elasticity", &SpringBoneInfo::elasticity);
    fields.Add("elasticityDistrib", &SpringBoneInfo::elasticityDistrib);
    fields.Add("stiffness", &SpringBoneInfo::stiffness);
    fields.Add("stiffnessDistrib", &SpringBoneInfo::stiffnessDistrib);
    fields.Add("inert", &SpringBoneInfo::inert);
    fields.Add("inertDistrib", &SpringBoneInfo::inertDistrib);
    // The one number here whose default is not 0: it stays 5 when left out.
    fields.Add("radius", &SpringBoneInfo::radius);
    fields.Add("radiusDistrib", &SpringBoneInfo::radiusDistrib);
    // The key is in the singular though it fills a list, as with "Face" and "MotionFace" below.
    fields.Add("Collider", &SpringBoneInfo::colliderInfoList);
}

void PlayerChara3DModelInfo::Describe(Fields<PlayerChara3DModelInfo>& fields)
{
    // The controller can do without any of the three blink pictures, because it skips an empty
    // texture.
    fields.Add("faceTexture", &PlayerChara3DModelInfo::faceTexture);
    fields.Add("faceHalfClosedTexture", &PlayerChara3DModelInfo::faceHalfClosedTexture);
    fields.Add("faceFullClosedTexture", &PlayerChara3DModelInfo::faceFullClosedTexture);
    fields.Add("Face", &PlayerChara3DModelInfo::faceTextureList);
    // Searched by motion name from the front, so of two entries for one motion only the first is
    // used.
    fields.Add("MotionFace", &PlayerChara3DModelInfo::motionRelatedTextureList);
    fields.Add("charaMotionController", &PlayerChara3DModelInfo::charaMotionController);
    fields.Add("HairSpringBoneInfo", &PlayerChara3DModelInfo::hairSpringBoneInfo);
    fields.Add("SkirtSpringBoneInfo", &PlayerChara3DModelInfo::skirtSpringBoneInfo);
}

} // namespace Sorvanta
