#pragma once

#include "battle/stage/characters/Chara3DModelControllerBase.h"
#include "battle/stage/characters/PlayerChara3DModelInfo.h"

namespace Platform {
class Material;
class SpringBone;
} // namespace Platform

namespace Sorvanta {

/// A party member's model: it blends between motions, returns to its idle by itself, blinks and pulls faces.
class PlayerChara3DModelController : public Chara3DModelControllerBase {
public:
    static void Describe(Fields<PlayerChara3DModelController>& fields);

    /// Makes it follow its sick and alive flags; to be called before it starts.
    void InitAsBattle() { isForBattle = true; }
    std::string_view DefaultMotionName() const { return IsSick() ? "Sick" : "Default"; }

    void PlayHomeIdleAnimation() override;
    void PlayBattleIdleAnimation() override;
    void PlayAttack1Animation() override { PlayAnimationBackToIdle("Attack1"); }
    void PlayAttack2Animation() override { PlayAnimationBackToIdle("Attack2"); }
    void PlayMagicAnimation() override { PlayAnimationBackToIdle("Magic"); }
    void PlayDamagedAnimation() override { PlayAnimationBackToIdle("Damaged"); }
    void PlayStunnedAnimation() override;
    /// Only works while it is still flagged dead.
    void PlayReviveAnimation() override;
    void PlaySickAnimation() override;
    void PlayWinAnimation() override;
    /// Sets the speed of that one motion.
    void ChangeAnimationSpeed(CharaAnimationType animationType, float speed) override;

    /// Allows or forbids blinking; allowing it also puts the normal face back.
    void SetClosingEyesValid(bool isValid);
    /// Puts on the face of that name until the next blink.
    void ChangeFace(std::string_view textureName);
    /// Puts on the face and stops blinking.
    void ChangeFace(Asset<Texture> texture);
    void ChangeFaceByMotionName(std::string_view motionName);

    void SetHairSpringBoneEnabled(bool isEnabled);
    void SetSkirtSpringBoneEnabled(bool isEnabled);

private:
    void Start() override;
    void PlayMotion(std::string_view name);
    void PlayAnimationBackToIdle(std::string_view name);
    void PutFace(Asset<Texture> texture);
    void ScheduleBlink();
    void UpdateBlink();
    void LogSpringBones() const;

    PlayerChara3DModelInfo playerChara3DModelInfo;
    Ref<SpringBone> hairSpringBone;
    Ref<SpringBone> skirtSpringBone;
    Ref<Animator> motionPlayer;

    std::shared_ptr<Material> faceMaterial;
    bool isClosingEyesValid = true;
    float blinkWait = 0;
    size_t blinkFramesLeft = 0;
    bool isForBattle = false;
    /// The delayed face, and the wait for the end of a one-shot motion.
    DisposableSet pendingMotion;
};

} // namespace Sorvanta
