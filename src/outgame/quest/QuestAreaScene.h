#pragma once

#include "core/scenes/SceneBase.h"
#include "platform/scene/Template.h"
#include "platform/streams/Task.h"

namespace Platform {
class ScrollView;
}

namespace Sorvanta {

class QuestAreaData;
class QuestAreaListElement;

/// Lists the unlocked areas of the chosen type and difficulty, and reopens where it was left.
class QuestAreaScene : public SceneBase {
public:
    static void Describe(Fields<QuestAreaScene>& fields);

    std::string SceneName() const override { return "クエストエリア"; }
    /// Builds the list anew, in place of a build that is still under way.
    void UpdateList();

private:
    void Initialize(Action onInitialized) override;
    void OnSceneLeft() override;

    Task AddRows(std::vector<QuestAreaData> areas);
    void AddRow(const QuestAreaData& area);

    Ref<Button> questTypeButton;
    Ref<Text> questTypeButtonText;
    Ref<Button> difficultyButton;
    Ref<Text> difficultyButtonText;
    Ref<GameObject> listElementHolderTr;
    TemplateOf<QuestAreaListElement> listElementTemplate;
    Ref<ScrollView> scrollRect;
    Ref<GameObject> noDataObj;

    Task listBuild;
};

} // namespace Sorvanta
