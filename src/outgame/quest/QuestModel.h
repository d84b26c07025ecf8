#pragma once

#include "core/base/Namespaces.h"
#include "core/base/SingletonClass.h"
#include "core/define/Enumerations.h"

namespace Sorvanta {

/// The choices made on the quest screens, kept until the game exits.
class QuestModel : public SingletonClass<QuestModel> {
public:
    QuestType SelectedQuestType() const { return questType; }
    DifficultyType SelectedDifficultyType() const { return difficultyType; }
    int SelectedQuestAreaId() const { return questAreaId; }
    int SelectedQuestId() const { return questId; }

    void SwitchQuestType() { questType = questType == QuestType::Story ? QuestType::Event : QuestType::Story; }
    /// Steps up, and from the hardest back to the easiest.
    void SwitchDifficulty()
    {
        difficultyType = difficultyType < DifficultyType::Lunatic
                             ? static_cast<DifficultyType>(ToInt(difficultyType) + 1)
                             : DifficultyType::Easy;
    }
    void SetSelectedQuestAreaId(int id) { questAreaId = id; }
    void SetSelectedQuestId(int id) { questId = id; }
    /// Forgets the area and the quest, but not the filters.
    void Release() { questAreaId = questId = 0; }

private:
    QuestType questType = QuestType::Story;
    DifficultyType difficultyType = DifficultyType::Easy;
    int questAreaId = 0;
    int questId = 0;
};

} // namespace Sorvanta
