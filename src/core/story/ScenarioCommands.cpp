/*
 * Turns script rows into command objects that act on the scene's controllers. Create picks the
 * class from the row's kind; Execute stores the callback and runs ExecuteCommand, and Complete()
 * then lets the story go on. Setup rows complete at once, slides and fades when their animation
 * ends, and text rows usually on a tap. No OnSkipped handler calls Complete(), so whoever skips a
 * row must move on without waiting for the callback.
 */
#include "core/story/ScenarioCommands.h"

namespace CommonLibrary {
namespace {

using enum ScenarioScriptCommandType;

// param1 picks the slot, param2 the character's sprites, and contents is the displayed name. The
// support and NPC rows use the same layout.
class ScenarioSetBattleCharaCommand : public ScenarioCommandBase {
    using ScenarioCommandBase::ScenarioCommandBase;

    void ExecuteCommand() override
    {
        Slot().SetBattleCharacter(controllerGroup.GetBattleCharaSpriteInfoByCharaId(command.param2), command.contents);
        Complete();
    }
};

class ScenarioSetSupportCharaCommand : public ScenarioCommandBase {
    using ScenarioCommandBase::ScenarioCommandBase;

    void ExecuteCommand() override
    {
        Slot().SetSupportCharacter(controllerGroup.GetSupportCharaSpriteInfoByCharaId(command.param2),
                                   command.contents);
        Complete();
    }
};

class ScenarioSetNpcCharaCommand : public ScenarioCommandBase {
    using ScenarioCommandBase::ScenarioCommandBase;

    void ExecuteCommand() override
    {
        Slot().SetNpcCharacter(controllerGroup.GetNpcCharaSpriteInfoByNpcId(command.param2), command.contents);
        Complete();
    }
};

class ScenarioCharaFaceCommand : public ScenarioCommandBase {
    using ScenarioCommandBase::ScenarioCommandBase;

    void ExecuteCommand() override
    {
        // param2 is the enum's numeric value, so renumbering ScenarioCharaFaceType would change
        // what existing scripts show.
        Slot().ChangeBattleCharaFace(static_cast<ScenarioCharaFaceType>(command.param2));
        Complete();
    }
};

class ScenarioCharaEmotionCommand : public ScenarioCommandBase {
    using ScenarioCommandBase::ScenarioCommandBase;

    void ExecuteCommand() override
    {
        Slot().SetEmotion(command.param2);
        Complete();
    }
};

/// A row that scripts may hold but that has no effect.
class ScenarioReservedCommand : public ScenarioCommandBase {
    using ScenarioCommandBase::ScenarioCommandBase;

    // Still has to complete, or the story would wait on this row forever.
    void ExecuteCommand() override { Complete(); }
};

using ScenarioSoundCommand = ScenarioReservedCommand;
using ScenarioBackgroundCommand = ScenarioReservedCommand;

class ScenarioCharaSlideCommand : public ScenarioCommandBase {
    using ScenarioCommandBase::ScenarioCommandBase;

    void ExecuteCommand() override
    {
        // Create sends both slide kinds here, so anything other than CharaSlideIn is a slide out.
        // The callback captures this, so the command must stay alive until the slide ends or is
        // stopped.
        if (command.command == CharaSlideIn)
            Slot().SlideIn([this] { Complete(); });
        else
            Slot().SlideOut([this] { Complete(); });
    }

    // Stopping the slot drops the callback that points at this command.
    void OnSkipped() override { Slot().StopAction(); }
};

class ScenarioFadeCommand : public ScenarioCommandBase {
    using ScenarioCommandBase::ScenarioCommandBase;

    void ExecuteCommand() override
    {
        if (command.command == FadeOut)
            controllerGroup.fadeController->FadeOut([this] { Complete(); });
        else
            controllerGroup.fadeController->FadeIn([this] { Complete(); });
    }

    // Drops the pending callback and also returns the fade animator to its idle state.
    void OnSkipped() override { controllerGroup.fadeController->StopAction(); }
};

/// A text that is typed out: one tap shows all of it, and a tap after that goes on.
class ScenarioTextCommand : public ScenarioCommandBase {
    using ScenarioCommandBase::ScenarioCommandBase;

    virtual void ShowImmediately(const std::string& text) = 0;

    // std::exchange marks the text as shown and returns the earlier value. A tap during typing
    // gets false and shows the whole text; the next gets true and completes. If typing has already
    // finished, its callback has set the flag, so the first tap completes.
    void OnTapped() override
    {
        if (!std::exchange(isAllShown, true))
            return ShowImmediately(command.contents);
        Messages().HideProceedMark();
        Complete();
    }

    void OnSkipped() override { ShowImmediately(""); }

protected:
    ScenarioMessageController& Messages() const { return *controllerGroup.messageController; }

    // Set by the first tap or by the end of typing, whichever comes first.
    bool isAllShown = false;
};

class ScenarioTalkCommand : public ScenarioTextCommand {
    using ScenarioTextCommand::ScenarioTextCommand;

    void ExecuteCommand() override
    {
        // Slot 0 means that nobody speaks: the message is hidden and the row completes without a
        // tap. Setting the flag first keeps a later tap from showing the text.
        if (command.param1 == 0) {
            isAllShown = true;
            Messages().HideCharaMessage();
            return Complete();
        }
        // For param1 = 1 the first slot gains the focus and the second loses it. The same number
        // is cast to CharaSide, so slot ids and that enum's values must agree.
        Slot().SetFocus(true);
        controllerGroup.GetTheOtherCharaControllerBySlotId(command.param1).SetFocus(false);
        Messages().ShowCharaMessage(command.contents, static_cast<ScenarioMessageController::CharaSide>(command.param1),
                                    static_cast<ScenarioTalkType>(command.param2), [this] { isAllShown = true; });
    }

    void ShowImmediately(const std::string& text) override { Messages().ShowCharaMessageImmediately(text); }
};

class ScenarioStoryCommand : public ScenarioTextCommand {
    using ScenarioTextCommand::ScenarioTextCommand;

    void ExecuteCommand() override
    {
        // The callback only records that typing is over; completing is left to OnTapped.
        Messages().ShowStory(command.contents, [this] { isAllShown = true; });
    }

    void ShowImmediately(const std::string& text) override { Messages().ShowStoryImmediately(text); }
};

} // namespace

// A new row kind needs a case here, otherwise its rows give a null pointer that the caller has to
// handle. Sound and background rows get the reserved command, which completes at once.
std::unique_ptr<ScenarioCommandBase> ScenarioCommandBase::Create(const ScenarioCommandData& row,
                                                                 const ScenarioControllerGroup& group)
{
    switch (row.command) {
    case SetBattleChara: return std::make_unique<ScenarioSetBattleCharaCommand>(row, group);
    case Talk: return std::make_unique<ScenarioTalkCommand>(row, group);
    case CharaSlideIn:
    case CharaSlideOut: return std::make_unique<ScenarioCharaSlideCommand>(row, group);
    case BattleCharaFace: return std::make_unique<ScenarioCharaFaceCommand>(row, group);
    case CharaEmotion: return std::make_unique<ScenarioCharaEmotionCommand>(row, group);
    case SetSupportChara: return std::make_unique<ScenarioSetSupportCharaCommand>(row, group);
    case SetNpcChara: return std::make_unique<ScenarioSetNpcCharaCommand>(row, group);
    case Story: return std::make_unique<ScenarioStoryCommand>(row, group);
    case Bgm:
    case Se: return std::make_unique<ScenarioSoundCommand>(row, group);
    case Background: return std::make_unique<ScenarioBackgroundCommand>(row, group);
    case FadeOut:
    case FadeIn: return std::make_unique<ScenarioFadeCommand>(row, group);
    default: return nullptr;
    }
}

// The row is taken by value and kept, so the command does not depend on the script's storage; the
// group is held by reference.
ScenarioCommandBase::ScenarioCommandBase(ScenarioCommandData row, const ScenarioControllerGroup& group)
    : command(std::move(row)), controllerGroup(group)
{
}

void ScenarioCommandBase::Execute(Action onDone)
{
    // Stored before running, because many commands call Complete() inside ExecuteCommand and would
    // otherwise find no callback.
    onCompleted = std::move(onDone);
    ExecuteCommand();
}

} // namespace CommonLibrary
