/*
 * Runs the command ring from set-up to its own destruction. The set-ups for a player store the
 * callbacks and put a menu item, the cards and a re-deal item on the arc, while auto mode adds the
 * cards alone; both then watch offsetAngle and lay the items out again as it turns. Clicks come
 * back through closures that carry a card's position and spell id. Closing sets isClosing, and the
 * first closing action wins. Positions index commandItemList, so that list must keep the order of
 * the dealt cards.
 */
#include "battle/stage/ui/BattleCharaActionCommand.h"

#include "battle/rules/BattleMessages.h"
#include "battle/rules/BattleModel.h"
#include "battle/stage/camerawork/BattleCameraWorkManager.h"
#include "battle/stage/characters/BattleEnemyCharaController.h"
#include "content/loading/ResourceLoadManager.h"
#include "core/audio/SoundEffectManager.h"
#include "core/base/AnimatorExtension.h"
#include "core/base/InputManager.h"
#include "core/state/GameManager.h"
#include "core/ui/help/HelpPopup.h"
#include "core/ui/popups/PopupManager.h"
#include "platform/data/Fields.h"
#include "platform/physics/Physics.h"
#include "platform/streams/MessageBroker.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Ui.h"

namespace Sorvanta {
namespace {

/// The first card lies this many places from the offset angle, so that a hand of four is centred on it.
constexpr float firstPlace = -1.5f;
// The longest distance along the camera's ray at which a tap still finds an enemy's collider.
constexpr float enemyTapReach = 100;

} // namespace

void BattleCharaActionCommand::Describe(Fields<BattleCharaActionCommand>& fields)
{
    fields.Require("charaNameText", &BattleCharaActionCommand::charaNameText);
    fields.Require("charaImage", &BattleCharaActionCommand::charaImage);
    fields.Require("charaShadowImage", &BattleCharaActionCommand::charaShadowImage);
    fields.Require("charaNameBgImage", &BattleCharaActionCommand::charaNameBgImage);
    fields.Require("commandCenterTr", &BattleCharaActionCommand::commandCenterTr);
    fields.Require("commandItemHolderTr", &BattleCharaActionCommand::commandItemHolderTr);
    fields.Require("selectedOrDisposedCommandItemHolderTr",
                   &BattleCharaActionCommand::selectedOrDisposedCommandItemHolderTr);
    fields.Require("commandItemTemplate", &BattleCharaActionCommand::commandItemTemplate);
    fields.Require("commandRespellItemTemplate", &BattleCharaActionCommand::commandRespellItemTemplate);
    fields.Require("commandMenuItemTemplate", &BattleCharaActionCommand::commandMenuItemTemplate);
    fields.Require("buttonsObj", &BattleCharaActionCommand::buttonsObj);
    // With the class's default of 0, LayOut would put all items on the centre, whereas the angles
    // below have usable defaults.
    fields.Require("radius", &BattleCharaActionCommand::radius);
    fields.Add("spacingAngle", &BattleCharaActionCommand::spacingAngle);
    fields.Add("respellSpacingAngle", &BattleCharaActionCommand::respellSpacingAngle);
    fields.Add("menuSpacingAngle", &BattleCharaActionCommand::menuSpacingAngle);
    fields.Add("offsetAngle", &BattleCharaActionCommand::offsetAngle);
    fields.Require("animator", &BattleCharaActionCommand::animator);
}

// The items are added in the order in which BuildAhead makes them, so built and fresh items stand
// alike under the holder.
void BattleCharaActionCommand::SetUp(const BattleLogicCharaData& charaData, bool isAbleToBack,
                                     SpellCallback onCommandClicked, SpellCallback onCommandLongTapped,
                                     Action onRespellClicked, Action onHidden, EnemyCallback onEnemySelected)
{
    callbacks = {std::move(onCommandClicked), std::move(onCommandLongTapped), std::move(onRespellClicked),
                 std::move(onHidden)};
    // The exchange reads the flag and clears it in one step, so further rings stay silent until
    // the flag is set again.
    if (std::exchange(BattleModel::Instance().isFirstCharaActionInTurn, false))
        SoundEffectManager::Instance().PlayBattleFirstCommandSelectSound();
    ShowChara(charaData.id, charaData.name, charaData.IsAwaking());
    AddMenuItem(isAbleToBack);
    AddHand(charaData);
    AddRespellItem(charaData.restRespellCount);
    // This has to follow the adds, which take their items from the spares. If four cards were
    // built and two dealt, the other two go here.
    DropSpares();
    FollowOffsetAngle();

    // The first battle explains itself once the ring has come in, and the explanation loads while it comes.
    if (!GameManager::Instance().PlayerInfo().IsTutorialBattleHelpShown())
        PopupManager::Instance().Prepare<HelpPopup>();
    Listen(AnimatorExtension::EndAsObservable(*animator, "Show"), &ShowBattleHelpOnce);
    // The check runs each frame, but a closing ring doesn't look for a tap at all, so no enemy can
    // be chosen while it leaves.
    Listen(EveryFrame(), [this, onEnemySelected = std::move(onEnemySelected)] {
        if (const std::optional<int> index = isClosing ? std::nullopt : TappedEnemyIndex()) {
            SoundEffectManager::Instance().PlaySelectButtonSound();
            Call(onEnemySelected, *index);
        }
    });
}

// Takes the same steps as the form for a dealt hand, but from plain values, and shows the member
// as not awakened.
void BattleCharaActionCommand::SetUp(int charaId, std::string_view charaName, int respellCount,
                                     std::span<const PlainSpell> spells, bool isAbleToBack,
                                     SpellCallback onCommandClicked, SpellCallback onCommandLongTapped,
                                     Action onRespellClicked, Action onHidden)
{
    callbacks = {std::move(onCommandClicked), std::move(onCommandLongTapped), std::move(onRespellClicked),
                 std::move(onHidden)};
    ShowChara(charaId, charaName, false);
    AddMenuItem(isAbleToBack);
    for (int index = 0; const auto& [id, name, supportCharaId, mpCost] : spells) {
        // A support id above 0 makes it a support card; otherwise the card shows the ring's own
        // character.
        if (supportCharaId > 0)
            AddSpellItem().SetUpAsSupportSpell(supportCharaId, name, mpCost, ClickOf(index, id), LongTapOf(id));
        else
            AddSpellItem().SetUpAsCharaSpell(charaId, name, mpCost, ClickOf(index, id), LongTapOf(id));
        ++index;
    }
    AddRespellItem(respellCount);
    DropSpares();
    FollowOffsetAngle();
}

// No menu or re-deal item is made here, which is why LayOut and SetAllItemsUnselectable test for
// them.
void BattleCharaActionCommand::SetUpAsAutoMode(const BattleLogicCharaData& charaData, int spellId,
                                               Action onAnimationCompleted)
{
    buttonsObj->SetActive(false);
    ShowChara(charaData.id, charaData.name, charaData.IsAwaking());
    AddHand(charaData);
    DropSpares();
    // The cards must exist by now, since this marks only those already in the list.
    SetAllItemsUnselectable();
    FollowOffsetAngle();

    // AddHand made one item for each dealt card, so an index means the same card in both lists.
    // For dealt ids 12, 5, 12 and spellId 12 this ends at 2; for an id that was not dealt it stays
    // 0.
    int chosen = 0;
    for (int index = 0; index < std::ssize(commandItemList); ++index) {
        if (charaData.DealedSpellCardList()[index].SpellCardId() == spellId)
            chosen = index;
    }
    Listen(AnimatorExtension::EndAsObservable(*animator, "Show"), [this, chosen, onAnimationCompleted] {
        // With no cards, index 0 would lie outside the list, so the ring leaves by the path that
        // copes with an empty hand.
        if (commandItemList.empty()) {
            DisposeAllAndHide(onAnimationCompleted);
            return;
        }
        SelectSpellAndHide(chosen, onAnimationCompleted);
        // The sound tells the player that the game chose for them; a card tapped by hand plays none.
        SoundEffectManager::Instance().PlayBattleCommandSelectSound();
    });
}

// Unlike the other two ways of closing, this leaves the cards in their holder and plays one state
// on the whole ring. If the ring is already closing, the callback passed here is dropped uncalled.
void BattleCharaActionCommand::Hide(Action onAnimationFinished)
{
    if (std::exchange(isClosing, true))
        return;
    SetAllItemsUnselectable();
    PlayAndDestroy(*this, "Hide", std::move(onAnimationFinished));
}

// Each call makes at most one piece, so the cost can be spread out. With a hand of four, the first
// call makes the menu item, calls two to five the cards and the sixth the re-deal item; later
// calls do nothing. IsBuiltAhead counts the same total.
void BattleCharaActionCommand::BuildAhead()
{
    constexpr int cards = BattleLogicCharaData::handSize;
    if (piecesBuiltAhead == 0)
        spares.menuItem = commandMenuItemTemplate.Instantiate(commandItemHolderTr);
    else if (piecesBuiltAhead <= cards)
        spares.items.push_back(commandItemTemplate.Instantiate(commandItemHolderTr));
    else if (piecesBuiltAhead == cards + 1)
        spares.respellItem = commandRespellItemTemplate.Instantiate(commandItemHolderTr);
    else
        return;
    ++piecesBuiltAhead;
}

void BattleCharaActionCommand::DropSpares()
{
    const auto destroy = [](const auto& spare) {
        if (spare)
            spare->Object().Destroy();
    };
    destroy(spares.menuItem);
    std::ranges::for_each(spares.items, destroy);
    destroy(spares.respellItem);
    // Clears the references too, so that no later add can pick up a destroyed item.
    spares = {};
}

void BattleCharaActionCommand::ShowChara(int charaId, std::string_view charaName, bool isAwaking)
{
    // Without sprite info the name is left as it was along with the pictures.
    const Asset<BattleCharaSpriteInfo> info = ResourceLoadManager::Instance().battleCharaLoader.Get(charaId);
    if (!info)
        return;
    charaNameText->SetText(charaName);
    charaImage->sprite = charaShadowImage->sprite = isAwaking ? info->awakingSprite : info->normalSprite;
    charaNameBgImage->sprite = info->namePlateBgSprite;
}

// The index given to ClickOf is right only if the list was empty before, so a ring should be set
// up once.
void BattleCharaActionCommand::AddHand(const BattleLogicCharaData& charaData)
{
    for (int index = 0; const BattleLogicSpellData& spell : charaData.DealedSpellCardList()) {
        const int id = spell.SpellCardId();
        if (spell.SupportCharaId() > 0)
            AddSpellItem().SetUpAsSupportSpell(charaData, spell, ClickOf(index, id), LongTapOf(id));
        else
            AddSpellItem().SetUpAsCharaSpell(charaData, spell, ClickOf(index, id), LongTapOf(id));
        ++index;
    }
}

// Takes the oldest spare first, which keeps the cards in the order in which they were built. The
// reference is to the item and not to the list's slot, so it outlives growth of the list.
BattleActionCommandItem& BattleCharaActionCommand::AddSpellItem()
{
    if (spares.items.empty())
        return *commandItemList.emplace_back(commandItemTemplate.Instantiate(commandItemHolderTr));
    commandItemList.push_back(spares.items.front());
    spares.items.erase(spares.items.begin());
    return *commandItemList.back();
}

// Reports the spell before the ring starts to close; onHidden follows once the chosen card's
// animation has ended.
Action BattleCharaActionCommand::ClickOf(int index, int spellId)
{
    return [this, index, spellId] {
        Call(callbacks.onCommandClicked, spellId);
        SelectSpellAndHide(index, callbacks.onHidden);
    };
}

Action BattleCharaActionCommand::LongTapOf(int spellId)
{
    return [this, spellId] { Call(callbacks.onCommandLongTapped, spellId); };
}

void BattleCharaActionCommand::AddMenuItem(bool isAbleToBack)
{
    // The exchange empties the slot, so DropSpares does not destroy the item now in use.
    commandMenuItem = spares.menuItem ? std::exchange(spares.menuItem, nullptr)
                                      : commandMenuItemTemplate.Instantiate(commandItemHolderTr);
    commandMenuItem->SetUp(isAbleToBack, [this] { Back(); });
}

void BattleCharaActionCommand::AddRespellItem(int restCount)
{
    commandRespellItem = spares.respellItem ? std::exchange(spares.respellItem, nullptr)
                                            : commandRespellItemTemplate.Instantiate(commandItemHolderTr);
    commandRespellItem->SetUp(restCount, [this] {
        Call(callbacks.onRespellClicked);
        DisposeAllAndHide(callbacks.onHidden);
    });
}

// The centre and first angle are read once, so moving the centre or changing spacingAngle's share
// of the first angle later has no effect. With the default spacing the first angle is 15 * -1.5 =
// -22.5 degrees.
void BattleCharaActionCommand::FollowOffsetAngle()
{
    centerPos = commandCenterTr->AnchoredPosition();
    firstAngle = spacingAngle * firstPlace;
    Watch([this] { return offsetAngle; }, [this] { LayOut(); });
}

void BattleCharaActionCommand::LayOut()
{
    const auto place = [this](BattleActionCommandArcItem& item, float fromFirst) {
        const float angle = firstAngle + fromFirst + static_cast<float>(offsetAngle);
        const float radians = glm::radians(angle);
        item.SetFollowPos(centerPos + radius * Vector2(std::cos(radians), std::sin(radians)), angle);
    };
    float places = 0;
    for (const Ref<BattleActionCommandItem>& item : commandItemList)
        place(*item, spacingAngle * places++);
    if (commandRespellItem)
        place(*commandRespellItem, -respellSpacingAngle);
    // After the loop, places is the number of cards, so places - 1 is the last card's place.
    if (commandMenuItem)
        place(*commandMenuItem, spacingAngle * (places - 1) + menuSpacingAngle);
}

// Reads the progress again when the ring has come in, then records and saves it so that the help
// does not open by itself next time.
void BattleCharaActionCommand::ShowBattleHelpOnce()
{
    GameManager& game = GameManager::Instance();
    if (game.PlayerInfo().IsTutorialBattleHelpShown())
        return;
    BattleActionCommandMenuItem::OpenHelp();
    game.PlayerInfo().ProceedTutorialProgress(TutorialProgress::BattleHelpShown);
    game.SaveData();
}

std::optional<int> BattleCharaActionCommand::TappedEnemyIndex()
{
    // These tests come first because the code below reads the first touch and the camera manager's
    // instance. A touch that the interface took is not a tap on the stage.
    if (!InputManager::IsEndSingleTap() || Ui::TookTouch() || !BattleCameraWorkManager::IsValid())
        return std::nullopt;
    const Ray ray = BattleCameraWorkManager::Instance()->MainCamera()->ScreenPointToRay(Input::Touches()[0].position);
    const std::optional<RaycastHit> hit = Physics::Raycast(ray, enemyTapReach);
    if (!hit || hit->collider->Object().tag != "Enemy")
        return std::nullopt;
    // The collider's slot may have no entry in the enemy list, or a defeated one, so both are
    // ruled out before the index is returned.
    const auto* slot = hit->collider->GetComponent<BattleEnemyCharaController>();
    const auto enemies = BattleModel::Instance().EnemyDataList();
    if (!slot || slot->Index() >= std::ssize(enemies) || !enemies[slot->Index()].IsAlive())
        return std::nullopt;
    return slot->Index();
}

void BattleCharaActionCommand::Back()
{
    // Hide would ignore a second call by itself, but the message below would still go out.
    if (isClosing)
        return;
    Hide();
    MessageBroker::Publish(BattleBackCommandMessage{});
}

// The index must be a valid position in commandItemList, as nothing checks it here.
void BattleCharaActionCommand::SelectSpellAndHide(int index, Action onAnimationFinished)
{
    if (std::exchange(isClosing, true))
        return;
    SetAllItemsUnselectable();
    // Comes before the animations and the reordering below, because the chosen card must be last
    // among its siblings in the new holder.
    ChangeCommandItemsHolder();
    const Ref<BattleActionCommandItem> chosen = commandItemList[index];
    for (const Ref<BattleActionCommandItem>& item : commandItemList) {
        if (item != chosen)
            item->PlayDisposedAnimation();
    }
    chosen->Object().SetAsLastSibling();
    // Only the chosen card's animation decides when the ring finishes; the discarded cards report
    // to nobody.
    chosen->PlaySelectedAnimation([this, onAnimationFinished] { Finish(onAnimationFinished); });
    animator->Play("HideWithCommand");
}

void BattleCharaActionCommand::DisposeAllAndHide(Action onAnimationFinished)
{
    if (std::exchange(isClosing, true))
        return;
    SetAllItemsUnselectable();
    ChangeCommandItemsHolder();
    // Counts the cards still animating: a hand of four goes from 4 to 0. It is shared because the
    // closures outlive this call. An empty hand starts at 0, so the ring has nothing to wait for.
    const auto leaving = std::make_shared<std::size_t>(commandItemList.size());
    for (const Ref<BattleActionCommandItem>& item : commandItemList)
        item->PlayDisposedAnimation([leaving] { --*leaving; });
    animator->Play("HideWithCommand");
    Listen(When([leaving] { return *leaving == 0; }), [this, onAnimationFinished] { Finish(onAnimationFinished); });
}

// Moves the cards alone, and true keeps them where they are in the world. The re-deal and menu
// items stay in the ring's own holder.
void BattleCharaActionCommand::ChangeCommandItemsHolder()
{
    for (const Ref<BattleActionCommandItem>& item : commandItemList)
        item->Object().SetParent(selectedOrDisposedCommandItemHolderTr, true);
}

// The menu item is left out; Back has its own check of isClosing.
void BattleCharaActionCommand::SetAllItemsUnselectable()
{
    for (const Ref<BattleActionCommandItem>& item : commandItemList)
        item->SetAsUnselectable();
    if (commandRespellItem)
        commandRespellItem->SetAsUnselectable();
}

// The callback runs first, while the ring still exists.
void BattleCharaActionCommand::Finish(const Action& onAnimationFinished)
{
    Call(onAnimationFinished);
    Object().Destroy();
}

} // namespace Sorvanta
