#pragma once

#include "battle/rules/BattleLogicSpellData.h"
#include "battle/rules/BattleUnitState.h"
#include "battle/stage/ui/BattleWidgetParts.h"
#include "core/ui/View.h"

namespace Platform {
class Material;
class Sprite;
} // namespace Platform

namespace Sorvanta {

struct CharaSpritePosRot;
class Ticker;

/// Anything that lies on the command ring's arc.
class BattleActionCommandArcItem : public View {
public:
    /// Moves it to an anchored position and turns it by that many degrees, unless it has left the arc.
    void SetFollowPos(Vector2 pos, float angle);
    void SetAsUnselectable() { isSelectable = false; }

protected:
    /// The least time between two clicks, and the length of a long press.
    static constexpr float pressSeconds = 0.5f;

    bool isFollowing = true;
    bool isSelectable = true;
};

/// One card of the hand on the command ring.
class BattleActionCommandItem : public BattleActionCommandArcItem {
public:
    static void Describe(Fields<BattleActionCommandItem>& fields);

    void SetUpAsCharaSpell(const BattleUnitState& charaData, const BattleLogicSpellData& spellData,
                           Action onButtonClicked, Action onLongTapped);
    void SetUpAsSupportSpell(const BattleUnitState& charaData, const BattleLogicSpellData& spellData,
                             Action onButtonClicked, Action onLongTapped);
    /// The forms for a card that has no row, which leave attribute and power as the template has them.
    void SetUpAsCharaSpell(int charaId, std::string_view spellName, int mpCost, Action onButtonClicked,
                           Action onLongTapped);
    void SetUpAsSupportSpell(int supportCharaId, std::string_view spellName, int mpCost, Action onButtonClicked,
                             Action onLongTapped);

    void PlaySelectedAnimation(Action onAnimationCompleted = {});
    void PlayDisposedAnimation(Action onAnimationCompleted = {});

private:
    void ShowCharaArt(int charaId, bool isExSpell);
    void ShowSupportArt(int supportCharaId);
    void ShowArt(Asset<Sprite> sprite, const CharaSpritePosRot& posRot);
    void SetAsExSpell(bool isExSpell);
    void ShowSpell(int currentMp, const BattleLogicSpellData& spellData);
    void ShowNameAndCost(std::string_view spellName, int mpCost);
    void SetAttributeIcon(const BattleLogicSpellData& spellData);
    /// Hides the tags when there is no spell.
    void ShowTargetTag(const BattleLogicSpellData* spellData);
    void SetAsPassive(bool isPassive);
    void SetMpColor(int currentMp, int cost);
    void BindButton(Action onButtonClicked, Action onLongTapped);
    void Leave(std::string stateName, Action onAnimationCompleted);

    float mpWarningRate = usualMpWarningRate;
    Ref<Image> charaImage;
    Ref<Ticker> actionNameTicker;
    Ref<Image> attributeImage;
    /// The card's picture, and a wash that takes the attribute's colour.
    Ref<Image> pictureImage;
    Ref<Image> attributeTintImage;
    Ref<GameObject> powerGroup;
    Ref<Text> powerText;
    Ref<GameObject> mpGroup;
    Ref<Text> mpText;
    std::vector<Ref<Image>> tagImages;
    Ref<Button> button;
    Ref<Image> bgImage;
    Asset<Material> exSpellBgMaterial;
    Ref<GameObject> exSpellFrameObj;
    Ref<GameObject> exSpellBgObj;
    Ref<GameObject> passiveSpellObj;
    Ref<GameObject> mpShortageObj;
    Ref<Animator> animator;
};

/// The ring's button that redraws the hand.
class BattleActionCommandRespellItem : public BattleActionCommandArcItem {
public:
    static void Describe(Fields<BattleActionCommandRespellItem>& fields);

    void SetUp(int restCount, Action onButtonClicked);

private:
    Ref<Text> restCountText;
    Ref<Button> button;
};

/// The ring's back and help buttons.
class BattleActionCommandMenuItem : public BattleActionCommandArcItem {
public:
    static void Describe(Fields<BattleActionCommandMenuItem>& fields);

    void SetUp(bool isBackButtonValid, Action onBackButtonClicked);
    static void OpenHelp();

private:
    Ref<Button> backButton;
    Ref<Button> helpButton;
};

} // namespace Sorvanta
