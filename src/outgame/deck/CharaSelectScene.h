#pragma once

#include "core/scenes/SceneBase.h"
#include "core/ui/CharaSummary.h"
#include "platform/scene/Template.h"
#include "platform/streams/Task.h"

namespace Sorvanta {

/// A character that can be chosen, marked if it is in the party already.
class CharaSelectListElement : public View {
public:
    void SetUp(const OwnedBattleCharaData& data);
    static void Describe(Fields<CharaSelectListElement>& fields);

    Stream<> OnButtonClickAsObservable() const { return Clicks(button); }

private:
    Ref<Button> button;
    CharaSummary summary;
    Ref<GameObject> inDeckText;
};

/// Lists every owned character, and puts the one that is chosen into the slot that `CharaModel` names.
class CharaSelectScene : public SceneBase {
public:
    static void Describe(Fields<CharaSelectScene>& fields);

    std::string SceneName() const override { return "キャラ選択"; }
    Task UpdateList();

private:
    void Initialize(Action onInitialized) override;
    void Choose(int charaId);

    Ref<GameObject> listElementHolderTr;
    TemplateOf<CharaSelectListElement> listElementTemplate;
};

} // namespace Sorvanta
