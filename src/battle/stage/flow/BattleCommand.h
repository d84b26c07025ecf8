#pragma once

#include "battle/stage/camerawork/BattleCameraWorkManager.h"
#include "battle/stage/camerawork/CameraFocusTrManager.h"
#include "battle/stage/flow/BattleUIScene.h"

namespace Sorvanta {

/// What phases and playback steps share: one completion, and the way to the stage that they act on.
class BattleCommand : public Owner, public std::enable_shared_from_this<BattleCommand> {
protected:
    /// Calls back once. The command stays alive meanwhile, though the callback may clear the queue that holds it.
    void Complete()
    {
        const auto self = shared_from_this();
        CallOnce(onCompleted);
    }
    /// `Complete` as a callback that is harmless once the command has gone.
    Action Completion() { return Bound(&BattleCommand::Complete); }

    static BattleUIScene& UI() { return *BattleUIScene::Instance(); }
    static BattleCameraWorkManager& Director() { return *BattleCameraWorkManager::Instance(); }
    static CameraFocusTrManager& Slots() { return *CameraFocusTrManager::Instance(); }
    static const CameraWork::CameraFocusTrObjectGroup& FocusTrObjectGroup() { return Slots().FocusTrObjectGroup(); }

    Action onCompleted;
};

} // namespace Sorvanta
