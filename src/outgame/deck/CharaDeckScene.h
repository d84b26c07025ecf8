#pragma once

#include "core/scenes/SceneBase.h"
#include "core/ui/CharaSummary.h"

namespace Sorvanta {

/// One slot of the party, with its holder if it has one.
class CharaDeckListElement : public View {
public:
    /// Null shows an empty slot, which can still be filled.
    void SetUp(const OwnedBattleCharaData* data);
    static void Describe(Fields<CharaDeckListElement>& fields);

    Stream<> OnChangeCharaButtonClickAsObservable() const { return Clicks(changeCharaButton); }
    Stream<> OnChangeSpellButtonClickAsObservable() const { return Clicks(changeSpellButton); }

private:
    Ref<Button> changeCharaButton;
    Ref<Button> changeSpellButton;
    CharaSummary summary;
    Ref<GameObject> statusGroupObj;
    Ref<GameObject> vacancyObj;
};

/// Shows the party's slots, and leads from each to the choice of its holder and to the holder's spell deck.
class CharaDeckScene : public SceneBase {
public:
    static void Describe(Fields<CharaDeckScene>& fields);

    std::string SceneName() const override { return "キャラ編成"; }

private:
    void Initialize(Action onInitialized) override;
    void SetUpSlot(int deckNo, CharaDeckListElement& row);

    Ref<Button> sellSpellButton;
    /// One for each slot, in order.
    std::vector<Ref<CharaDeckListElement>> listElements;
};

} // namespace Sorvanta
