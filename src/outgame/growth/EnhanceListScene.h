#pragma once

#include "core/scenes/SceneBase.h"
#include "core/ui/CharaSummary.h"
#include "platform/scene/Template.h"
#include "platform/streams/Task.h"

namespace Sorvanta {

/// One character in the growth list.
class EnhanceListElement : public View {
public:
    void SetUp(const OwnedBattleCharaData& charaData) { summary.Show(charaData); }
    static void Describe(Fields<EnhanceListElement>& fields);

    Stream<> OnButtonClickAsObservable() const { return Clicks(button); }

private:
    Ref<Button> button;
    CharaSummary summary;
};

/// Lets the player choose the character to grow.
class EnhanceListScene : public SceneBase {
public:
    static void Describe(Fields<EnhanceListScene>& fields);

    std::string SceneName() const override { return "キャラ強化"; }

private:
    void Initialize(Action onInitialized) override;
    /// Adds a row in each frame.
    Task UpdateList();
    void AddRow(const OwnedBattleCharaData& chara);

    Ref<GameObject> listElementHolderTr;
    TemplateOf<EnhanceListElement> listElementTemplate;
};

} // namespace Sorvanta
