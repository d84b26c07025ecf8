/*
 * Reads a story document into rows of one common shape. `Load` takes each node's name as the
 * command and its content as a `WrittenRow`, whose `ToData` packs the attributes that matter to
 * that command into two numbers and a text. The three id lists are then gathered from the packed
 * rows, so that the pictures can be loaded before the story plays.
 */
#include "core/story/ScenarioScript.h"

#include "platform/data/Fields.h"

#include <algorithm>

namespace CommonLibrary {
namespace {

using enum ScenarioScriptCommandType;

/// A row as scripts spell it, with a named attribute for each meaning of the parameters.
struct WrittenRow {
    static void Describe(Fields<WrittenRow>& fields)
    {
        fields.Add("slot", &WrittenRow::slot);
        fields.Add("id", &WrittenRow::id);
        fields.Add("name", &WrittenRow::name);
        fields.Add("type", &WrittenRow::type);
        fields.Add("face", &WrittenRow::face);
        fields.Add("emotion", &WrittenRow::emotion);
        fields.Add("text", &WrittenRow::text);
    }

    // The command decides which attribute lands in `param2`, and attributes it does not use are
    // dropped. A `BattleCharaFace` row with slot 1 and face `Smile` becomes 1 and 2 with no text.
    ScenarioCommandData ToData(ScenarioScriptCommandType command) const
    {
        switch (command) {
        case Talk: return {command, slot, ToInt(type), TextWithoutIndentation()};
        case Story: return {command, 0, 0, TextWithoutIndentation()};
        case BattleCharaFace: return {command, slot, ToInt(face)};
        case CharaEmotion: return {command, slot, ToInt(emotion)};
        default: return {command, slot, id, name};
        }
    }

    // Lets a script indent its text freely: "\n    Hello\n    there\n" becomes "Hello\nthere".
    // Blank lines between others stay, as empty lines.
    std::string TextWithoutIndentation() const
    {
        std::vector<std::string_view> lines = Split(Trim(text), '\n');
        std::ranges::transform(lines, lines.begin(), Trim);
        return fmt::format("{}", fmt::join(lines, "\n"));
    }

    int slot = 0;
    int id = 0;
    std::string name;
    ScenarioTalkType type = ScenarioTalkType::Normal;
    ScenarioCharaFaceType face = ScenarioCharaFaceType::Normal;
    ScenarioEmotionType emotion = ScenarioEmotionType::None;
    std::string text;
};

// `param2` is an id only for some commands, so `command` must be one of those that set a
// character. Ids 7, 3, 7 give 7, 3.
std::vector<int> DistinctIds(const std::vector<ScenarioCommandData>& rows, ScenarioScriptCommandType command)
{
    std::vector<int> ids;
    for (const ScenarioCommandData& row : rows) {
        if (row.command == command && std::ranges::count(ids, row.param2) == 0)
            ids.push_back(row.param2);
    }
    return ids;
}

} // namespace

Result<Asset<ScenarioScript>> ScenarioScript::Load(const std::string& path)
{
    const auto document = LoadDocument(path);
    if (!document)
        return document.Error();

    const auto script = std::make_shared<ScenarioScript>();
    for (const DataNode& node : document->children) {
        const auto command = ParseEnum<ScenarioScriptCommandType>(node.name);
        // One unknown or unreadable row fails the whole story, and the error of an unknown one
        // points at its place in the document.
        if (!command)
            return node.origin.Blame(fmt::format("a story has no row called \"{}\"", node.name));
        // Made anew for each node, so that no attribute carries over from the row before.
        WrittenRow row;
        ReadContext context;
        if (const Status status = ReadElement(node, row, context); !status)
            return status.Error();
        script->scenarioCommandDataList.push_back(row.ToData(*command));
    }
    return script;
}

std::vector<int> ScenarioScript::BattleCharaIds() const
{
    return DistinctIds(scenarioCommandDataList, SetBattleChara);
}

std::vector<int> ScenarioScript::SupportCharaIds() const
{
    return DistinctIds(scenarioCommandDataList, SetSupportChara);
}

std::vector<int> ScenarioScript::NpcCharaIds() const
{
    return DistinctIds(scenarioCommandDataList, SetNpcChara);
}

} // namespace CommonLibrary
