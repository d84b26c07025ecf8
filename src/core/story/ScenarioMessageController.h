#pragma once

#include "core/story/ScenarioScript.h"
#include "platform/scene/Component.h"

namespace Platform {
class Image;
class Sprite;
class Text;
} // namespace Platform

namespace CommonLibrary {

/// The story's speech balloon and narration box, and the typewriter that fills them.
class ScenarioMessageController : public Component {
public:
    enum class CharaSide { Left = 1, Right = 2 };
    using TalkType = ScenarioTalkType;

    static constexpr float showLetterDuration = 0.05f;

    static void Describe(Fields<ScenarioMessageController>& fields);

    /// Hides and empties both. The balloons are the normal one, then the shout.
    void Initialize(std::vector<Asset<Sprite>> balloons);

    /// Each types its message out, and calls back when all of it shows.
    void ShowCharaMessage(const std::string& message, CharaSide charaSide, TalkType talkType, Action onCompleted);
    void ShowStory(const std::string& message, Action onCompleted);
    /// Each stops the typewriter, which then does not call back.
    void ShowCharaMessageImmediately(const std::string& message) { ShowWhole(*charaMessageText, message); }
    void ShowStoryImmediately(const std::string& message) { ShowWhole(*storyMessageText, message); }
    void HideCharaMessage() { charaMessageObj->SetActive(false); }
    void HideProceedMark() { proceedMarkObj->SetActive(false); }

private:
    void Type(Text& text, const std::string& message, Action onCompleted);
    void ShowWhole(Text& text, const std::string& message);

    Ref<GameObject> charaMessageObj;
    Ref<Image> charaMessageBalloonImage;
    Ref<Text> charaMessageText;
    Ref<GameObject> storyMessageObj;
    Ref<Text> storyMessageText;
    /// Invites a tap once the whole text shows.
    Ref<GameObject> proceedMarkObj;

    std::vector<Asset<Sprite>> talkBalloonSprites;
    DisposableSet compositeDisposable;
};

} // namespace CommonLibrary
