#pragma once

#include "battle/stage/camerawork/SimpleCameraWorkExecutor.h"
#include "devtools/prototype/BattleProtoPhaseExecutor.h"
#include "devtools/samples/SampleCameraController.h"

namespace BattleProto {

/// Wires the prototype battle into the sample scene, and runs it turn after turn until a result.
class BattleProtoManager : public Component {
public:
    static void Describe(Fields<BattleProtoManager>& fields);

    /// To be called once, when the scene's assets have loaded.
    void Initialize(const CameraFocusTrObjectGroup& group);
    /// Showing it starts a normal battle. Hiding it ends the battle, and leaves the stage ready for another mode.
    void SetActive(bool isActive);

private:
    void BindButtons();
    void StartBattle(BattleProtoPlayType playType);
    void StartTurn();
    void StopBattle();
    void ResetUnits();
    void StepBack();

    Ref<GameObject> battleProtoObj;
    Ref<BattleProtoPhaseExecutor> phaseExecutor;
    Ref<Sample::SampleCameraController> sampleCameraController;
    Ref<CameraWork::SimpleCameraWorkExecutor> simpleCameraWorkExecutor;

    BattleProtoModel& model = BattleProtoModel::Instance();
    CameraFocusTrObjectGroup focusTrObjectGroup;
};

} // namespace BattleProto
