#pragma once

#include "core/story/ScenarioScript.h"
#include "devtools/debugoptions/BattleDebugQuestUI.h"
#include "platform/scene/Template.h"

namespace Sample {

using namespace Sorvanta;

/// The root of a scene that plays two sample stories, and any story of the catalogue.
class ScenarioTestManager : public Sorvanta::View {
public:
    static void Describe(Fields<ScenarioTestManager>& fields);

private:
    void Start() override;

    Ref<Button> sampleStoryButton;
    Ref<Button> battleSampleStoryButton;
    Ref<GameObject> questScenarioButtonHolderTr;
    TemplateOf<DebugTool::BattleDebugQuestUI> listItemTemplate;
    Asset<ScenarioScript> sampleStory;
    Asset<ScenarioScript> battleSampleStory;
};

} // namespace Sample
