/*
 * Binds a list row to its template and fills in its texts. The name and the button are required
 * fields, while the note is optional, so SetUp tests it before use.
 */
#include "devtools/debugoptions/BattleDebugQuestUI.h"

#include "platform/data/Fields.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace DebugTool {

void BattleDebugQuestUI::Describe(Fields<BattleDebugQuestUI>& fields)
{
    fields.Require("nameText", &BattleDebugQuestUI::nameText);
    fields.Add("noteText", &BattleDebugQuestUI::noteText);
    fields.Require("button", &BattleDebugQuestUI::button);
}

void BattleDebugQuestUI::SetUp(std::string_view name, std::string_view note)
{
    nameText->SetText(name);
    if (noteText)
        noteText->SetText(note);
}

} // namespace DebugTool
