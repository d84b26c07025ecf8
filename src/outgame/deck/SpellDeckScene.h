#pragma once

#include "core/scenes/SceneBase.h"
#include "core/ui/CharaSummary.h"
#include "outgame/deck/SpellDeckModel.h"
#include "platform/ui/RecyclingList.h"

namespace Sorvanta {

class SpellDeckRowElement;

/// Edits the deck of the character that `CharaModel` names. Only a full deck can be confirmed, and leaving in any other
/// way keeps the old one. Without such a character the screen is inert.
class SpellDeckScene : public SceneBase, public RecyclingListSource {
public:
    static void Describe(Fields<SpellDeckScene>& fields);

    std::string SceneName() const override { return "スペル編成"; }

    int RowCount() const override;
    float RowHeight(int row) const override;
    GameObject& RowView(RecyclingList& list, int row) override;

private:
    void Initialize(Action onInitialized) override;
    void OnAnimationEnd() override { spellScroller->Reload(); }
    void OnDestroy() override;
    void Edit(const OwnedBattleCharaData& charaData);
    void ShowSpellCount(int count);
    void Confirm();

    CharaPortrait portrait;
    Ref<Text> charaNameText;
    Ref<RecyclingList> spellScroller;
    Ref<GameObject> edgeImageTr;
    TemplateOf<SpellDeckRowElement> listElementTemplate;
    Ref<Text> spellCountText;
    // Whichever of these three fits the count says what to do next.
    Ref<GameObject> tooFewObj;
    Ref<GameObject> tooManyObj;
    Ref<GameObject> readyObj;
    Ref<Button> okButton;
    Ref<Button> helpButton;

    int selectedSpellCount = 0;
    SpellDeckModel spellDeckModel;
};

} // namespace Sorvanta
