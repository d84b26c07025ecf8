#pragma once

#include "battle/rules/BattleLogicCharaData.h"
#include "battle/stage/ui/BattleActionCommandItem.h"

namespace Sorvanta {

/// The command ring: one party member's hand on an arc. It reports what the player does and changes no battle state.
/// It takes one closing action, and destroys itself when that has played.
class BattleCharaActionCommand : public Component {
public:
    using SpellCallback = std::function<void(int spellId)>;
    using EnemyCallback = std::function<void(int index)>;

    /// A card that has no row.
    struct PlainSpell {
        int spellId = 0;
        std::string spellName;
        int supportCharaId = 0;
        int mpCost = 0;
    };

    static void Describe(Fields<BattleCharaActionCommand>& fields);

    void SetUp(const BattleLogicCharaData& charaData, bool isAbleToBack, SpellCallback onCommandClicked,
               SpellCallback onCommandLongTapped, Action onRespellClicked, Action onHidden,
               EnemyCallback onEnemySelected);
    /// The form for plain cards, with no first-action sound, no help and no enemy taps.
    void SetUp(int charaId, std::string_view charaName, int respellCount, std::span<const PlainSpell> spells,
               bool isAbleToBack, SpellCallback onCommandClicked, SpellCallback onCommandLongTapped,
               Action onRespellClicked, Action onHidden);
    /// Opens without input and selects the last card with that id, or else the first card.
    void SetUpAsAutoMode(const BattleLogicCharaData& charaData, int spellId, Action onAnimationCompleted);
    /// Closes without a choice. A ring that is already closing ignores it.
    void Hide(Action onAnimationFinished = {});

    /// Builds the next of the items that a full hand needs, before the ring is set up: its menu item, its cards and
    /// then its re-deal item, in the order in which they stand. A set-up takes them and destroys any left over.
    void BuildAhead();
    bool IsBuiltAhead() const { return piecesBuiltAhead == 2 + BattleLogicCharaData::handSize; }

private:
    /// Whom the player's choices go to.
    struct Callbacks {
        SpellCallback onCommandClicked;
        SpellCallback onCommandLongTapped;
        Action onRespellClicked;
        Action onHidden;
    };

    /// What `BuildAhead` has made and no set-up has taken yet.
    struct Spares {
        Ref<BattleActionCommandMenuItem> menuItem;
        std::vector<Ref<BattleActionCommandItem>> items;
        Ref<BattleActionCommandRespellItem> respellItem;
    };

    void DropSpares();
    void ShowChara(int charaId, std::string_view charaName, bool isAwaking);
    void AddHand(const BattleLogicCharaData& charaData);
    BattleActionCommandItem& AddSpellItem();
    Action ClickOf(int index, int spellId);
    Action LongTapOf(int spellId);
    void AddMenuItem(bool isAbleToBack);
    void AddRespellItem(int restCount);
    void FollowOffsetAngle();
    void LayOut();
    static void ShowBattleHelpOnce();
    /// The living enemy on which a tap has just ended.
    static std::optional<int> TappedEnemyIndex();

    void Back();
    void SelectSpellAndHide(int index, Action onAnimationFinished);
    void DisposeAllAndHide(Action onAnimationFinished);
    void ChangeCommandItemsHolder();
    void SetAllItemsUnselectable();
    void Finish(const Action& onAnimationFinished);

    Ref<Text> charaNameText;
    Ref<Image> charaImage;
    Ref<Image> charaShadowImage;
    Ref<Image> charaNameBgImage;
    Ref<GameObject> commandCenterTr;
    Ref<GameObject> commandItemHolderTr;
    Ref<GameObject> selectedOrDisposedCommandItemHolderTr;
    TemplateOf<BattleActionCommandItem> commandItemTemplate;
    TemplateOf<BattleActionCommandRespellItem> commandRespellItemTemplate;
    TemplateOf<BattleActionCommandMenuItem> commandMenuItemTemplate;
    Ref<GameObject> buttonsObj;
    float radius = 0;
    float spacingAngle = 15;
    float respellSpacingAngle = 8;
    float menuSpacingAngle = 10;
    /// Turns the whole arc; the ring's animations drive it.
    int offsetAngle = 0;
    Ref<Animator> animator;

    std::vector<Ref<BattleActionCommandItem>> commandItemList;
    Ref<BattleActionCommandRespellItem> commandRespellItem;
    Ref<BattleActionCommandMenuItem> commandMenuItem;
    Vector2 centerPos{0};
    float firstAngle = 0;
    Callbacks callbacks;
    bool isClosing = false;
    Spares spares;
    int piecesBuiltAhead = 0;
};

} // namespace Sorvanta
