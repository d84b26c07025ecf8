#pragma once

#include "battle/stage/camerawork/CameraRigDriver.h"
#include "platform/assets/Asset.h"

namespace CameraWork {

/// The situations that have a stock camera move.
NAMED_ENUM(SimpleCameraWorkType, EnemyDecideAction = 1, PlayerActionSelect = 2, BattleStart = 4, BattleIdle = 5,
           SkillSkipped = 6, BeatEnemy = 7, CharaStunned = 8, EnemyActionFailed = 9, CharaActionFailed = 10,
           EnemyNonAttackDamaged = 11, CharaNonAttackDamaged = 12, CharaStartAwaking = 13);

/// The stock camera moves.
struct SimpleCameraWorkObjectPack {
    /// An eased move to a pose that is given relative to a party slot or to the party's group point.
    struct SimpleCameraWorkData {
        static void Describe(Fields<SimpleCameraWorkData>& fields);

        bool IsFromCameraPosZero() const { return IsZeroOffset(fromCameraPos); }
        bool IsFromCameraAimZero() const { return IsZeroOffset(fromCameraAim); }

        SimpleCameraWorkType type{};
        CameraFocusType focusType = CameraFocusType::Singular;
        int index = 0;
        /// Zero stands for where the marker is.
        Vector3 fromCameraPos{0};
        Vector3 fromCameraAim{0};
        Vector3 toCameraPos{0};
        Vector3 toCameraAim{0};
        float toCameraZ = 0;
        /// Seconds of game time.
        float duration = 0;
    };

    static constexpr std::string_view assetFolder = "resources/";
    static void Describe(Fields<SimpleCameraWorkObjectPack>& fields);

    /// The first move of that type and index, or null.
    const SimpleCameraWorkData* GetCameraWorkDataByType(SimpleCameraWorkType type, int index) const;
    void SetCameraWorklist(std::vector<SimpleCameraWorkData> list) { cameraWorkDataList = std::move(list); }

    std::vector<SimpleCameraWorkData> cameraWorkDataList;
};

/// Plays the stock moves, one at a time.
class SimpleCameraWorkExecutor : public CameraRigDriver {
public:
    static void Describe(Fields<SimpleCameraWorkExecutor>& fields);

    void Initialize(const CameraFocusTrObjectGroup& group) { focusTrObjectGroup = group; }
    /// Takes over from a running move, whose callback is dropped. A move that cannot be played still calls back.
    void Execute(SimpleCameraWorkType cameraWorkType, int focusIndex, Action onCompleted = {});
    /// Stops the move where it stands and calls its callback.
    void Skip();
    /// Stops the move where it stands and drops its callback.
    void Cancel();

    const Asset<SimpleCameraWorkObjectPack>& CameraWorkObjectPack() const { return cameraWorkObjectPack; }

private:
    std::function<void(float)> PoseAlong(const SimpleCameraWorkObjectPack::SimpleCameraWorkData& data) const;

    Asset<SimpleCameraWorkObjectPack> cameraWorkObjectPack;
    Action onMoved;
    Subscription move;
};

} // namespace CameraWork
