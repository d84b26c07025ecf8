#pragma once

#include "devtools/prototype/BattleProtoCameraWorkController.h"
#include "devtools/prototype/BattleProtoCharaControllers.h"
#include "devtools/prototype/BattleProtoCommand.h"
#include "devtools/prototype/BattleProtoScript.h"

namespace BattleProto {

/// One step of the playback: its record, shown through a camera work.
class BattleProtoScriptCommandBase : public BattleProtoCommand {
public:
    explicit BattleProtoScriptCommandBase(CameraFocusTrObjectGroup group, Asset<CameraWorkObject> cameraWork = {},
                                          BattleProtoScript record = {});

    virtual void Execute(Action onScriptCompleted);
    virtual void Skip() {}

    const BattleProtoScript& Script() const { return script; }

protected:
    virtual void PreExecute() {}
    virtual void PostExecute() {}

    /// In slot order; a party slot whose model is being swapped gives null.
    std::vector<PlayerChara3DModelController*> CharaControllers() const;
    std::vector<BattleProtoEnemyCharaController*> EnemyControllers() const;
    /// Lets the camera work show each receiver's `amount` as a number of that type.
    void AddNumbers(bool isPlayer, BattleReceiverEffectType type, int BattleProtoScript::ReceiverData::*amount);

    CameraFocusTrObjectGroup focusTrObjectGroup;
    Asset<CameraWorkObject> cameraWorkObject;
    BattleProtoScript script;
    CameraWorkOptionInfo cameraWorkOptionInfo;
    Ref<GameObject> actorTr;

private:
    void OnCameraWorkEnded(bool isSkipped);
};

/// The actor turns to its receivers and strikes; those who have fallen go down afterwards.
class BattleProtoAttackScriptCommand : public BattleProtoScriptCommandBase {
public:
    BattleProtoAttackScriptCommand(CameraFocusTrObjectGroup group, Asset<CameraWorkObject> cameraWork,
                                   BattleProtoScript record);

private:
    void PreExecute() override;
    void PostExecute() override;
    void ShowFall(int index);

    Ref<GameObject> lookAtTargetTr;
};

class BattleProtoHealScriptCommand : public BattleProtoScriptCommandBase {
public:
    BattleProtoHealScriptCommand(CameraFocusTrObjectGroup group, Asset<CameraWorkObject> cameraWork,
                                 BattleProtoScript record);
};

/// Shows the labels of a buff or of a debuff.
class BattleProtoBuffScriptCommand : public BattleProtoScriptCommandBase {
public:
    BattleProtoBuffScriptCommand(CameraFocusTrObjectGroup group, Asset<CameraWorkObject> cameraWork,
                                 BattleProtoScript record);
};

/// Looks at the side on which somebody has just fallen.
class BattleProtoCameraFocusScriptCommand : public BattleProtoScriptCommandBase {
public:
    BattleProtoCameraFocusScriptCommand(CameraFocusTrObjectGroup group, BattleProtoScript record);

    void Execute(Action onScriptCompleted) override;
    bool IsPlayerFocused() const { return script.IsEffect1Player(); }
};

/// Ends a battle, and brings back the buttons that start the next.
class BattleProtoResultScriptCommand : public BattleProtoScriptCommandBase {
public:
    using BattleProtoScriptCommandBase::BattleProtoScriptCommandBase;

private:
    void PostExecute() override;
};

class BattleProtoWinScriptCommand : public BattleProtoResultScriptCommand {
public:
    using BattleProtoResultScriptCommand::BattleProtoResultScriptCommand;
};

class BattleProtoLoseScriptCommand : public BattleProtoResultScriptCommand {
public:
    using BattleProtoResultScriptCommand::BattleProtoResultScriptCommand;
};

/// A step between two waves. It shows nothing, and the rules never make one.
class BattleProtoWaveTransitionScriptCommand : public BattleProtoScriptCommandBase {
public:
    explicit BattleProtoWaveTransitionScriptCommand(CameraFocusTrObjectGroup group)
        : BattleProtoScriptCommandBase(std::move(group))
    {
    }
};

} // namespace BattleProto
