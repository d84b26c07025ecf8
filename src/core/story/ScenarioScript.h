#pragma once

#include "core/base/Namespaces.h"
#include "platform/assets/Asset.h"
#include "platform/base/Enum.h"
#include "platform/base/Result.h"

#include <string>
#include <vector>

namespace CommonLibrary {

NAMED_ENUM(ScenarioScriptCommandType, None = 0, SetBattleChara = 1, Talk = 2, CharaSlideIn = 3, CharaSlideOut = 4,
           BattleCharaFace = 5, CharaEmotion = 6, SetSupportChara = 7, SetNpcChara = 8, Story = 11, Bgm = 12, Se = 13,
           Background = 14, FadeOut = 15, FadeIn = 16);

NAMED_ENUM(ScenarioCharaFaceType, Normal = 1, Smile = 2, Angly = 3, Puzzled = 4, Damaged = 5, Battle = 6);

/// The names that scripts use for the story layer's emotion icons, in their order.
NAMED_ENUM(ScenarioEmotionType, None = 0, Surprise, Question, Joy, Anger, Sweat, Silence, Idea, Sleep);

NAMED_ENUM(ScenarioTalkType, Normal = 1, Shout = 2);

/// One row of a story.
struct ScenarioCommandData {
    ScenarioScriptCommandType command = ScenarioScriptCommandType::None;
    /// The character slot.
    int param1 = 0;
    /// An id, a face, an emotion or a talk type.
    int param2 = 0;
    /// A character's name, or the text to show.
    std::string contents;

    bool operator==(const ScenarioCommandData&) const = default;
};

/// A story: its rows in play order (docs/stories.md).
struct ScenarioScript {
    static Result<Asset<ScenarioScript>> Load(const std::string& path);

    /// Whose pictures the story needs, each once, in order of first appearance.
    std::vector<int> BattleCharaIds() const;
    std::vector<int> SupportCharaIds() const;
    std::vector<int> NpcCharaIds() const;

    std::vector<ScenarioCommandData> scenarioCommandDataList;
};

} // namespace CommonLibrary
