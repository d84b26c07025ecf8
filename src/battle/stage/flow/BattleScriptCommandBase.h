#pragma once

#include "battle/rules/BattleScript.h"
#include "battle/stage/flow/BattleCommand.h"

namespace Sorvanta {

/// Plays one step of a resolved turn. It reads only its script, and runs no rule.
class BattleScriptCommandBase : public BattleCommand {
public:
    BattleScriptCommandBase(Asset<CameraWorkObject> cameraWorkObject, BattleScript script);
    explicit BattleScriptCommandBase(BattleScript script) : BattleScriptCommandBase(nullptr, std::move(script)) {}

    virtual BattleScriptType ScriptType() const = 0;
    void Execute(Action onScriptCompleted);
    virtual void Skip() {}

    const BattleScript& Script() const { return script; }
    bool IsShortLog() const;
    std::string ToString() const;

protected:
    virtual void PreExecute() {}
    /// What lies between `PreExecute` and `PostExecute`: the camera work, unless a command says otherwise.
    virtual void Play();
    virtual void PostExecute() {}

    /// `PostExecute`, then completion.
    void Finish();
    void FinishAfter(SimpleCameraWorkType stockMove);

    /// Lets the footer and the plates, or the 3D units, show the step's snapshot.
    void UpdateUI() const;
    void Update3D() const;
    void HideActorAura() const;
    /// Lays the unit's model down if the snapshot has it down; an enemy also loses its aura and its plate.
    void ShowFall(bool isPlayer, int index) const;
    /// Stands up the units that the step's records revive.
    void ShowRevivals() const;

    BattleScript script;
    Asset<CameraWorkObject> cameraWorkObject;
    CameraWorkOptionInfo cameraWorkOptionInfo;
    Ref<GameObject> actorTr;
};

} // namespace Sorvanta
