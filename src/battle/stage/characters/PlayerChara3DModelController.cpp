/*
 * Drives a party model's animator and its face picture together. Most motions go through
 * PlayMotion, which starts a crossfade and then lets ChangeFaceByMotionName pick the face, at once
 * or after a delay. One-shot motions also wait for their own end and then go on to the default
 * motion, or to "Stunned" if the character has died meanwhile. Both kinds of wait sit in
 * pendingMotion, which is cleared whenever a new motion picks its face. Blinking runs beside this
 * as a per-frame countdown, and isClosingEyesValid decides whether a new blink may begin.
 */
#include "battle/stage/characters/PlayerChara3DModelController.h"

#include "platform/animation/Animator.h"
#include "platform/base/Log.h"
#include "platform/data/Fields.h"
#include "platform/flavour/Flavour.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/models/SpringBone.h"
#include "platform/system/Clock.h"
#include "platform/system/Random.h"

namespace Sorvanta {
namespace {

constexpr float crossFadeSeconds = 0.25f;
constexpr float doubleBlinkChance = 0.1f;
// A blink takes six frames, about 0.1 s at 60 frames a second, so a wait of 0.2 s leaves the eyes
// open for a moment between the two blinks.
constexpr float doubleBlinkWait = 0.2f;
constexpr float shortestBlinkWait = 3;
constexpr float longestBlinkWait = 6;

} // namespace

void PlayerChara3DModelController::Describe(Fields<PlayerChara3DModelController>& fields)
{
    fields.Add("PlayerChara3DModelInfo", &PlayerChara3DModelController::playerChara3DModelInfo);
    fields.Add("hairSpringBone", &PlayerChara3DModelController::hairSpringBone);
    fields.Add("skirtSpringBone", &PlayerChara3DModelController::skirtSpringBone);
    // The animator is used without a null check, so it is required. The two spring bones are
    // tested before use and may be left out.
    fields.Require("motionPlayer", &PlayerChara3DModelController::motionPlayer);
}

void PlayerChara3DModelController::Start()
{
    Init();
    SetSkirtSpringBoneEnabled(false);
    // Without a "face" object that has a renderer, faceMaterial stays empty: PutFace then does
    // nothing and no blink timer runs.
    const GameObject* face = Object().Find("face");
    if (auto* renderer = face ? face->GetComponent<MeshRenderer>() : nullptr) {
        faceMaterial = renderer->OwnMaterial();
        Listen(EveryFrame(), [this] { UpdateBlink(); });
        // blinkWait starts at 0, so without this the first frame would already blink.
        ScheduleBlink();
    }
    if (isForBattle) {
        Watch([this] { return IsSick(); },
              [this] {
                  // A change of the sick flag must not lift a dead character out of its "Stunned"
                  // motion.
                  if (IsAlive())
                      PlayMotion(DefaultMotionName());
              });
        WatchAlive();
    }
    if (IsDevelopmentBuild())
        LogSpringBones();
}

void PlayerChara3DModelController::LogSpringBones() const
{
    for (const SpringBone* springBone : Object().GetComponentsInChildren<SpringBone>()) {
        Log::Info("{}: distant disable {}, distance {}", springBone->Object().Path(), springBone->distantDisable,
                  springBone->distanceToObject);
    }
}

void PlayerChara3DModelController::PlayHomeIdleAnimation()
{
    // Goes to the animator directly, so the face and the blinking stay as they are.
    motionPlayer->CrossFade("HomeIdle", crossFadeSeconds);
}

void PlayerChara3DModelController::PlayBattleIdleAnimation()
{
    motionPlayer->CrossFade("Default", crossFadeSeconds);
    SetClosingEyesValid(true);
}

void PlayerChara3DModelController::PlayStunnedAnimation()
{
    // Has no check for being alive, unlike the sick and win motions, because this is also the
    // motion that the dead end up in.
    PlayMotion("Stunned");
}

void PlayerChara3DModelController::PlayReviveAnimation()
{
    if (!IsAlive())
        PlayBattleIdleAnimation();
}

void PlayerChara3DModelController::PlaySickAnimation()
{
    if (IsAlive())
        PlayMotion("Sick");
}

void PlayerChara3DModelController::PlayWinAnimation()
{
    if (IsAlive())
        PlayMotion("Win");
}

void PlayerChara3DModelController::ChangeAnimationSpeed(CharaAnimationType animationType, float speed)
{
    // The state is found by the name of the enum value, so the two names have to stay equal.
    motionPlayer->SetStateSpeed(NameOf(animationType), speed);
}

void PlayerChara3DModelController::PlayMotion(std::string_view name)
{
    motionPlayer->CrossFade(name, crossFadeSeconds);
    ChangeFaceByMotionName(name);
}

// The name is kept as a view until the motion ends, so its text has to live that long. The callers
// pass string literals, which do.
void PlayerChara3DModelController::PlayAnimationBackToIdle(std::string_view name)
{
    if (!IsAlive())
        return;
    // Has to come before the wait is added below, because it clears pendingMotion and would drop
    // that wait too.
    PlayMotion(name);
    const auto hasEnded = [this, name] {
        const AnimatorStateInfo state = motionPlayer->CurrentState();
        // The name check keeps the progress of another state from counting as the end of this one.
        // A normalizedTime of 1 means that the motion has played through once.
        return state.IsName(name) && state.normalizedTime >= 1;
    };
    // Whether the character is alive or sick is asked when the motion ends, not when it starts, so
    // a hit that kills leads to "Stunned". Any other motion started through PlayMotion cancels
    // this wait.
    Listen(When(hasEnded), [this] { PlayMotion(IsAlive() ? DefaultMotionName() : "Stunned"); }).AddTo(pendingMotion);
}

void PlayerChara3DModelController::SetClosingEyesValid(bool isValid)
{
    isClosingEyesValid = isValid;
    if (isValid)
        PutFace(playerChara3DModelInfo.faceTexture);
}

void PlayerChara3DModelController::ChangeFace(std::string_view textureName)
{
    const auto& faces = playerChara3DModelInfo.faceTextureList;
    // An unknown name leaves the present face on, and with duplicate names the first entry wins.
    if (const auto face = std::ranges::find(faces, textureName, &TextureInfo::name); face != faces.end())
        PutFace(face->texture);
}

void PlayerChara3DModelController::ChangeFace(Asset<Texture> texture)
{
    PutFace(std::move(texture));
    isClosingEyesValid = false;
}

void PlayerChara3DModelController::ChangeFaceByMotionName(std::string_view motionName)
{
    // Drops a face still waiting for the previous motion, which would otherwise appear in the
    // middle of this one.
    pendingMotion.Clear();
    // The idle motions need no entry in the list: they bring back the normal face and the
    // blinking.
    if (motionName == "Idle" || motionName == "Default")
        return SetClosingEyesValid(true);
    const auto& faces = playerChara3DModelInfo.motionRelatedTextureList;
    const auto face = std::ranges::find(faces, motionName, &MotionRelatedTextureInfo::motionName);
    // A motion without an entry keeps the face that is on. The texture is copied into the
    // callback, so the callback does not depend on the list entry.
    if (face != faces.end())
        Listen(AfterSeconds(face->delay), [this, texture = face->texture] {
            ChangeFace(texture);
        }).AddTo(pendingMotion);
}

void PlayerChara3DModelController::PutFace(Asset<Texture> texture)
{
    // An empty texture is skipped, so a model that lacks, say, the half-closed picture keeps its
    // present face for those frames.
    if (faceMaterial && texture)
        faceMaterial->SetTexture("_MainTex", std::move(texture));
}

void PlayerChara3DModelController::ScheduleBlink()
{
    RandomSource& random = Random::Cosmetic();
    // A draw of 0.05 is below 0.1 and gives the short wait of 0.2 s; a draw of 0.5 gives a wait
    // between 3 and 6 s.
    blinkWait =
        random.Value() < doubleBlinkChance ? doubleBlinkWait : random.Range(shortestBlinkWait, longestBlinkWait);
}

// Counted by hand, because a stream for each blink would allocate while the screen is at rest.
void PlayerChara3DModelController::UpdateBlink()
{
    using Info = PlayerChara3DModelInfo;
    // One entry for each frame: two half closed, two closed, one half closed, and last the normal
    // face, so that a finished blink leaves the eyes open.
    static constexpr std::array sequence{&Info::faceHalfClosedTexture, &Info::faceHalfClosedTexture,
                                         &Info::faceFullClosedTexture, &Info::faceFullClosedTexture,
                                         &Info::faceHalfClosedTexture, &Info::faceTexture};
    blinkWait -= Time::Delta();
    if (blinkWait <= 0) {
        if (isClosingEyesValid)
            blinkFramesLeft = sequence.size();
        // Also done while blinking is forbidden. Otherwise blinkWait would stay below zero, and
        // the eyes would close on the very frame that blinking is allowed again.
        ScheduleBlink();
    }
    // The index counts up as the frames left count down: 6 left gives entry 0, and 1 left gives
    // entry 5, the normal face. At 0 the face is no longer touched.
    if (blinkFramesLeft > 0)
        PutFace(playerChara3DModelInfo.*sequence[sequence.size() - blinkFramesLeft--]);
}

void PlayerChara3DModelController::SetHairSpringBoneEnabled(bool isEnabled)
{
    if (hairSpringBone)
        hairSpringBone->SetEnabled(isEnabled);
}

void PlayerChara3DModelController::SetSkirtSpringBoneEnabled(bool isEnabled)
{
    if (skirtSpringBone)
        skirtSpringBone->SetEnabled(isEnabled);
}

} // namespace Sorvanta
