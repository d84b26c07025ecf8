#pragma once

#include "battle/stage/camerawork/CameraFocusTrObjectGroup.h"
#include "battle/stage/characters/CharaAnimationType.h"
#include "core/audio/CharaVoiceInfo.h"
#include "core/base/TimedStreamExtensions.h"
#include "platform/base/Result.h"

namespace Platform {
class Material;
class Template;
} // namespace Platform

namespace CameraWork {

using namespace CommonLibrary;
using Sorvanta::CharaAnimationType;

NAMED_ENUM(CameraWorkActionType, None = 0, CameraMove = 1, CameraAimMove = 2, CameraZRotate = 3, CameraShake = 4,
           CameraFov = 5, SetCameraPosAndAim = 6, SwitchFocusToReceiver = 11, SwitchFocusToActor = 12, Animation = 21,
           AnimationSpeed = 22, TimeScale = 32, CameraFilterColor = 41, SkillNameUI = 51, SkillCutInUI = 52,
           DamageUI = 53, BuffDebuffUI = 54, SupportCharaCutIn = 55, BattleResult = 56, EnemySkillCutInUI = 57,
           Voice = 61, Sound = 62, Instantiate = 71, CharaTransparent = 81, ChangeCharaFace = 91, AnimationObject = 101,
           SwitchAnimationCamera = 102, InstantiateOnAnimation = 103);

/// Whose characters an action affects.
NAMED_ENUM(CameraWorkActionSide, Actor = 1, Receiver = 2);

/// Whether each receiver gets an object, or their focus point gets one.
NAMED_ENUM(CameraWorkActionFocusType, Each = 1, Group = 2);

NAMED_ENUM(CameraMoveType, Linear = 0, Circle = 1);

inline constexpr float defaultFieldOfView = 60;

/// One timed action. Positions are offsets from the focus; docs/camera-works.md says which fields each type reads.
struct CameraWork {
    static void Describe(Fields<CameraWork>& fields);

    bool isActive = true;
    CameraWorkActionType actionType{};
    /// Real seconds from the start of the run.
    float delayBeforeStart = 0;
    TweenEaseType easeType{};
    bool isRealTime = false;
    bool isImmediate = false;
    /// Zero stands for where the marker is.
    Vector3 cameraFromPos{0};
    Vector3 cameraToPos{0};
    CameraMoveType cameraMoveType{};
    bool isClockwise = false;
    float duration = 0;
    Vector3 cameraPos{0};
    Vector3 cameraAimPos{0};
    float fieldOfView = defaultFieldOfView;
    float cameraZAngle = 0;
    float cameraShakeStrength = 0.02f;
    int cameraShakeCountInterval = 1;
    float timeScale = 0;
    Color filterToColor = Color::White();
    CameraWorkActionSide cameraWorkActionSide = CameraWorkActionSide::Actor;
    CameraWorkActionFocusType cameraWorkActionFocusType = CameraWorkActionFocusType::Each;
    CharaAnimationType animationType = CharaAnimationType::BattleIdle;
    float animationSpeed = 1;
    VoiceType cameraWorkVoiceType = VoiceType::Attack;
    SoundData soundData;
    std::string soundName;
    Asset<Template> objectTemplate;
    Vector3 instantiatePos{0};
    Vector3 instantiateAngle{0};
    float actionValue = 0;
    std::string textureName;
    /// The mount point and the two markers inside the animation object.
    std::string nullName;
    std::string cameraPosName;
    std::string cameraAimName;

    bool HasNoDelayBeforeStart() const { return delayBeforeStart == 0; }
    bool HasNoDuration() const { return duration == 0 || isImmediate; }
    bool IsTemplateValid() const { return objectTemplate != nullptr; }
    /// Whether it still plays when the run is finished early.
    bool DoImmediateWhenSkipped() const;
};

/// The presentation of one battle action, as a list of timed actions.
struct CameraWorkObject {
    static void Describe(Fields<CameraWorkObject>& fields);
    /// Reads the file and lays its shots out into the one list of actions.
    static Result<Asset<CameraWorkObject>> Load(const std::string& path);

    /// Takes over every field; the skybox only for a run in another space.
    void SetProperties(CameraWorkObject properties);

    CameraTargetSide actorFocusSide{};
    CameraTargetSide receiverFocusSide{};
    CameraFocusType receiverFocusType{};
    /// The focus is a point on the party's side that faces the other side, and does not turn with the unit.
    bool isPlayerSideCameraFixed = false;
    /// The development camera eases towards the rig; the battle's does not read it.
    bool isSeamless = false;
    bool isAbleToSkip = false;
    /// A cut scene: fades, its own sky, and nothing on screen but those who take part.
    bool isAnotherSpace = false;
    /// None stands for the environment's own cut-scene sky.
    Asset<Material> anotherSpaceSkybox;
    /// Real seconds.
    float cameraWorkLength = 10;
    bool useFrame = false;
    std::vector<CameraWork> cameraWorkList;
};

} // namespace CameraWork
