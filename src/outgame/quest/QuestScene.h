#pragma once

#include "core/scenes/SceneBase.h"
#include "platform/scene/Template.h"
#include "platform/streams/Task.h"

namespace Sorvanta {

class QuestListElement;

/// Lists the unlocked quests of the chosen area. It is also where the player is asked, once, for a review.
class QuestScene : public SceneBase {
public:
    static void Describe(Fields<QuestScene>& fields);

    std::string SceneName() const override { return "クエスト"; }

private:
    void Initialize(Action onInitialized) override;
    void OnAnimationEnd() override;
    Task UpdateList();

    Ref<GameObject> listElementHolderTr;
    TemplateOf<QuestListElement> listElementTemplate;
};

} // namespace Sorvanta
