#include "battle/stage/flow/BattleScriptExecutor.h"

#include "battle/rules/BattleDebugLogManager.h"
#include "battle/rules/BattleModel.h"
#include "battle/stage/flow/BattleScriptCommands.h"
#include "core/define/Define.h"
#include "platform/flavour/Flavour.h"

namespace Sorvanta {
namespace {

void FaceForward()
{
    for (const bool isPlayer : {true, false}) {
        for (const Ref<GameObject>& point : CameraFocusTrManager::Instance()->FocusTrObjectGroup().SlotPoints(isPlayer))
            point->SetLocalRotation(noRotation);
    }
}

} // namespace

Task BattleScriptExecutor::StartScriptExecution(Action onAllScriptsCompleted)
{
    BattleModelScriptInfo& scripts = BattleModel::Instance().ScriptInfo();
    while (scripts.HasCurrent()) {
        const auto command = MakeBattleScriptCommand(scripts.CurrentCommand());
        if (IsDevelopmentBuild())
            BattleDebugLogManager::Instance().AddScriptLog(command->ToString(), command->IsShortLog());
        FaceForward();
        const auto played = FromCallback([&](Action onCompleted) { command->Execute(std::move(onCompleted)); });
        co_await played;
        co_await AfterFrames(1);
        if (!scripts.HasMore())
            break;
        scripts.MoveToNext();
    }
    Call(onAllScriptsCompleted);
}

void BattleScriptExecutor::CreateResultScriptList(bool isWin)
{
    BattleModel& model = BattleModel::Instance();
    model.ScriptInfo().Clear();
    BattleScriptRecord& result =
        model.ScriptInfo().Add(isWin ? BattleScriptType::ResultWin : BattleScriptType::ResultLose);
    result.cameraWorkId = isWin ? Define::WIN_CAMERAWORK_ID : Define::LOSE_CAMERAWORK_ID;
    if (isWin)
        result.script.actorCharaData = model.GetUnitData(true, model.lastActedCharaIndex);
}

} // namespace Sorvanta
