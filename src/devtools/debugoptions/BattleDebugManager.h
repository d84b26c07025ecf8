#pragma once

#include "devtools/debugoptions/BattleDebugQuestUI.h"
#include "platform/scene/Template.h"

namespace DebugTool {

/// The quest launcher: lists the areas and the quests of one of them, and goes straight to a quest's real battle.
class BattleDebugManager : public Component {
public:
    static void Describe(Fields<BattleDebugManager>& fields);

    /// Replaces the quest buttons with those of that area.
    void CreateQuestButtons(int questManageId);

private:
    void Start() override;
    void AddRow(const Ref<GameObject>& holder, std::string_view name, std::string_view note, Action onClicked);

    TemplateOf<BattleDebugQuestUI> questUiTemplate;
    Ref<GameObject> questManageHolderTr;
    Ref<GameObject> questHolderTr;
};

} // namespace DebugTool
