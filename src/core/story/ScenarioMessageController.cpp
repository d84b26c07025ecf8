/*
 * Shows a story's text either in the speech balloon or in the narration box, switching the other
 * off. Both ways go through `Type`, which lays the text out with `ShowWhole` and then uncovers it
 * letter by letter from a frame subscription. `compositeDisposable` holds that subscription for
 * both texts, so starting or completing one message ends the typing of the other.
 */
#include "core/story/ScenarioMessageController.h"

#include "platform/data/Fields.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace CommonLibrary {

void ScenarioMessageController::Describe(Fields<ScenarioMessageController>& fields)
{
    fields.Require("charaMessageObj", &ScenarioMessageController::charaMessageObj);
    fields.Require("charaMessageBalloonImage", &ScenarioMessageController::charaMessageBalloonImage);
    fields.Require("charaMessageText", &ScenarioMessageController::charaMessageText);
    fields.Require("storyMessageObj", &ScenarioMessageController::storyMessageObj);
    fields.Require("storyMessageText", &ScenarioMessageController::storyMessageText);
    fields.Require("proceedMarkObj", &ScenarioMessageController::proceedMarkObj);
}

void ScenarioMessageController::Initialize(std::vector<Asset<Sprite>> balloons)
{
    talkBalloonSprites = std::move(balloons);
    ShowCharaMessageImmediately("");
    ShowStoryImmediately("");
    charaMessageObj->SetActive(false);
    storyMessageObj->SetActive(false);
}

void ScenarioMessageController::ShowCharaMessage(const std::string& message, CharaSide charaSide, TalkType talkType,
                                                 Action onCompleted)
{
    // Only the normal balloon is mirrored for the right side; a shout looks the same on both.
    const bool isShout = talkType > TalkType::Normal;
    const bool isMirrored = !isShout && charaSide == CharaSide::Right;
    // `at` throws when the list lacks the balloon, so a shout needs two sprites.
    charaMessageBalloonImage->sprite = talkBalloonSprites.at(isShout ? 1 : 0);
    charaMessageBalloonImage->Object().SetLocalScale({isMirrored ? -1 : 1, 1, 1});

    // Switched off first, so that the balloon pops up afresh for each line.
    charaMessageObj->SetActive(false);
    charaMessageObj->SetActive(true);
    storyMessageObj->SetActive(false);
    Type(*charaMessageText, message, std::move(onCompleted));
}

void ScenarioMessageController::ShowStory(const std::string& message, Action onCompleted)
{
    storyMessageObj->SetActive(true);
    charaMessageObj->SetActive(false);
    Type(*storyMessageText, message, std::move(onCompleted));
}

void ScenarioMessageController::Type(Text& text, const std::string& message, Action onCompleted)
{
    // The whole message is laid out from the start, so that no letter jumps to the next line as more appear.
    ShowWhole(text, message);
    text.visibleCharacters = 0;
    // `ShowWhole` has just switched the mark on for a message that isn't empty.
    HideProceedMark();

    const auto typeNext = [this, &text, onCompleted = std::move(onCompleted)] {
        // Compares first and counts after: three letters take three ticks, and the fourth, at 3 <
        // 3, completes. An empty message completes on its first tick.
        if (text.visibleCharacters++ < text.CharacterCount())
            return;
        // Cleared before the callback, which may start another message; clearing afterwards would
        // stop that one.
        compositeDisposable.Clear();
        proceedMarkObj->SetActive(true);
        Call(onCompleted);
    };
    ThrottleFirstSeconds(EveryFrame(), showLetterDuration).Subscribe(typeNext).AddTo(compositeDisposable);
}

// Leaves the balloon and the box as they are, switched on or off.
void ScenarioMessageController::ShowWhole(Text& text, const std::string& message)
{
    compositeDisposable.Clear();
    text.SetText(message);
    text.visibleCharacters = -1;
    proceedMarkObj->SetActive(!message.empty());
}

} // namespace CommonLibrary
