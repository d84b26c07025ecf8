#pragma once

#include "battle/rules/BattleModel.h"
#include "battle/stage/camerawork/CameraFocusTrManager.h"
#include "content/master/MasterDataManager.h"
#include "play/PlayFixture.h"

namespace Sorvanta {

/// A game that goes into battle, with the battle's help already seen.
class BattlePlayFixture : public PlayFixture {
protected:
    static constexpr int battleFrameLimit = 40'000;

    static BattleModel& Battle() { return BattleModel::Instance(); }
    static CameraFocusTrManager& Slots() { return *CameraFocusTrManager::Instance(); }

    /// Starts the game again on tables that `change` has edited.
    void ChangeTables(const std::function<void(MasterTables&)>& change)
    {
        MasterTables tables = MasterDataManager::Instance().Tables();
        change(tables);
        game.options.prepare = [tables] { MasterDataManager::Install(tables); };
        game.Restart();
    }

    void Enter(int questId, int level)
    {
        Shortcuts::SkipPrologue(game);
        State().PlayerInfo().ProceedTutorialProgress(TutorialProgress::BattleHelpShown);
        Shortcuts::SetLevels(level);
        Shortcuts::EnterBattle(game, questId);
    }

    /// The slot of the party member who is choosing, or -1.
    static int Chooser()
    {
        const BattleModelPhaseInfo& phases = Battle().PhaseInfo();
        return phases.IsPlayerActionSelectPhase() ? phases.CurrentCommand()->CharaIndex() : -1;
    }

    void AwaitChoiceOf(int slot)
    {
        game.WaitUntil([=] { return Chooser() == slot; }, fmt::format("the choice of slot {}", slot));
        game.StepSeconds(1.5f);
    }

    /// Taps through the result panel and waits for the shell.
    void LeaveThrough(std::string_view panel)
    {
        game.WaitFor(panel, battleFrameLimit);
        while (game.IsShown(panel))
            game.Tap(panel == "ResultWin" ? "ResultWin/Next" : "ResultLose/Proceed");
        game.WaitFor("ToQuest");
    }
};

} // namespace Sorvanta
