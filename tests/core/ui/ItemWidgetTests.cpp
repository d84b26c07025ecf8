/*
 * Item, spell, reward, help and mission widgets are built from their templates, given data, and
 * then read back as texts, picture names, sizes and active parts. Most data comes from the game's
 * own tables, where Card searches for a row with the wanted traits; the help tests install small
 * tables instead. Many tests set up one widget several times, because a reused widget must drop
 * whatever its former content left behind. Long presses go through Tap with a hold time, and the
 * popup they open is then looked up beneath the popup manager.
 */
#include "content/loading/CommonResourceManager.h"
#include "content/master/MasterDataManager.h"
#include "core/define/Define.h"
#include "core/ui/QuestMissionListElement.h"
#include "core/ui/help/HelpListElement.h"
#include "core/ui/help/HelpPopup.h"
#include "core/ui/items/GetItemPopup.h"
#include "core/ui/items/ItemDetailPopup.h"
#include "core/ui/items/ItemIcon.h"
#include "core/ui/items/RewardItemIcon.h"
#include "core/ui/items/SpellDetailPopup.h"
#include "core/ui/items/SpellIcon.h"
#include "platform/system/Device.h"
#include "platform/ui/Image.h"
#include "support/WidgetFixture.h"

namespace Sorvanta {
namespace {

// Passed to Tap as the time the finger stays down. It has to be long enough for an icon to open
// its detail popup.
constexpr int longPressFrames = 20;

class ItemWidgets : public WidgetFixture {
protected:
    /// The first of the game's cards that passes the test.
    static SpellData Card(const std::function<bool(const SpellData&)>& test)
    {
        // Rows are tried in table order. Throwing at the end makes a change of the tables show up
        // as a clear failure instead of a test that runs on an empty card.
        for (const auto& row : MasterDataManager::Instance().SpellcardMaster()) {
            if (const SpellData card(row.id); test(card))
                return card;
        }
        throw std::logic_error("the tables have no such card");
    }

    static std::string PictureOf(const Component& whole, std::string_view path)
    {
        // Gives the file name without folder and extension, so a path ending in TagBuff.png reads
        // TagBuff. A part without a sprite gives an empty string, which tests use to see that a
        // picture was cleared.
        const auto& sprite = Part(whole, path).GetComponent<Image>()->sprite;
        return sprite ? std::filesystem::path(sprite->Path()).stem().string() : "";
    }

    template <class T>
    static T* Opened()
    {
        // Searches beneath the popup manager, so it also finds popups that a widget opened by
        // itself.
        return Popups().Object().GetComponentInChildren<T>();
    }

    const ItemData coin = ItemData::FromTypeId(1'000'001);
    const ItemData ticket = ItemData::FromTypeId(2'000'011);
};

TEST_F(ItemWidgets, ACostIsInTheShortageColourOnlyWhileThereIsTooLittle)
{
    ItemIcon& icon = ShowTemplate<ItemIcon>("widgets/ItemIcon");
    icon.SetUpAsUse(ticket, 1, false);
    const Text& label = *Part(icon, "UseQuantity").GetComponent<Text>();
    const struct {
        int owned;
        int required;
        // Ten thousands are written with 万, so 20000 reads 2万. A cost of 0 reads as two dashes.
        std::string_view text;
        // True when owned is below required: 12 of 12 is enough, and a cost of 0 is no shortage
        // either.
        bool isShort;
    } cases[] = {
        {12, 30, "12/30", true}, {12, 12, "12/12", false}, {12, 20000, "12/2万", true}, {12, 0, "12/--", false}};
    // One icon goes through all the cases, so the colour has to change back as well: the first
    // case is short and the second is not.
    for (const auto& [owned, required, text, isShort] : cases) {
        icon.UpdateUseQuantity(owned, required);
        EXPECT_EQ(label.GetText(), text);
        EXPECT_EQ(label.gradient == CommonResourceManager::Instance().textColorInfo.shortageTextColor, isShort) << text;
    }
    EXPECT_TRUE(label.IsRunning());
}

TEST_F(ItemWidgets, CostFiguresKeepToOneLineOnAPlateNoWiderThanItsRoom)
{
    // The steps build on each other: first a smaller font, then a narrower horizontal scale on top
    // of it. A condensed label therefore has a reduced font size too.
    enum class Fits { AtFullSize, Shrunk, Condensed };
    const struct {
        std::string_view widget;
        int owned;
        int required;
        std::string_view text;
        Fits fits;
    } cases[] = {
        {"widgets/ItemIcon", 0, 1, "0/1", Fits::AtFullSize},
        {"widgets/ItemIcon", 99, 1, "99/1", Fits::AtFullSize},
        {"widgets/ItemIcon", 999, 158, "999/158", Fits::Condensed},
        {"widgets/ItemIcon", 9'999, 999, "9999/999", Fits::Condensed},
        {"widgets/ItemIcon", Define::MAX_ITEM_QUANTITY, 15, "9999万/15", Fits::Condensed},
        {"widgets/CostIcon", 250, 15, "250/15", Fits::Shrunk},
        {"growth/CostIcon", Define::MAX_ITEM_QUANTITY, 1'057'000, "9999万/105.7万", Fits::AtFullSize},
        {"growth/CostIcon", 999, 575, "999/575", Fits::AtFullSize},
    };
    for (const auto& [widget, owned, required, text, fits] : cases) {
        ItemIcon& icon = ShowTemplate<ItemIcon>(widget);
        // Room and font size are read from the untouched template, before any figures can alter
        // the label.
        const Vector2 room = Part(icon, "UseQuantity").Size();
        const float fullSize = Part(icon, "UseQuantity").GetComponent<Text>()->fontSize;
        // The long figures first, so that the short ones show that the plate and its figures come back.
        icon.SetUpAsUse(ticket, 1, false);
        icon.UpdateUseQuantity(Define::MAX_ITEM_QUANTITY, 1'057'000);
        icon.UpdateUseQuantity(owned, required);
        Step();
        Text& label = *Part(icon, "UseQuantity").GetComponent<Text>();
        const float condensed = label.Object().LocalScale().x;
        EXPECT_EQ(label.GetText(), text) << widget;
        EXPECT_EQ(label.LaidOut().Lines().size(), 1u) << text;
        // The object's own width leaves out its scale, so the two are multiplied to get the width
        // it takes up. The 0.01 allows for rounding.
        EXPECT_LE(label.Object().Size().x * condensed, room.x + 0.01f) << text;
        // Strictly less, so the plate reaches beyond its figures.
        EXPECT_LT(label.LaidOut().Size().x, label.Object().Size().x) << text;
        EXPECT_EQ(label.LaidOut().FontSize() == fullSize, fits == Fits::AtFullSize) << text;
        EXPECT_GE(label.LaidOut().FontSize(), label.minFontSize) << text;
        EXPECT_EQ(condensed < 1, fits == Fits::Condensed) << text;
        // Condensing stops at four fifths of the width, so a plate of 100 is drawn no narrower
        // than 80.
        EXPECT_GE(condensed, 0.8f) << text;
    }
}

TEST_F(ItemWidgets, ALatePictureDoesNotReplaceANewerOne)
{
    ItemIcon& icon = ShowTemplate<ItemIcon>("widgets/ItemIcon");
    icon.SetUpAsNormal(coin, true, false);
    // Two frames are enough for a picture to arrive, as the last check of this test shows.
    Step(2);
    icon.SetUpAsNormal(ticket, true, false);
    // The coin's picture goes at once, before the ticket's has been loaded, so the icon does not
    // show a picture that belongs to another item.
    EXPECT_EQ(PictureOf(icon, "Picture"), "");
    // The coin is asked for again while the ticket's picture is still under way. That late picture
    // must not end up on the icon.
    icon.SetUpAsNormal(coin, true, false);
    Step(2);
    EXPECT_EQ(PictureOf(icon, "Picture"), coin.ResourceName());
}

TEST_F(ItemWidgets, AConvertedCardShowsWhatItBecameAndExplainsWhy)
{
    // The reward below is made as an item, so the card needs a row among the items as well.
    const SpellData card =
        Card([](const SpellData& spell) { return ItemData(ItemType::Spellcard, spell.id).Master(); });
    ItemData reward(ItemType::Spellcard, card.id, 1);
    // The result has to be set before the converted item is read, since that value is used without
    // a check.
    reward.SetAddItemResult(AddItemResult::SpellToItemOverLimit);
    const ItemData became = *reward.SpellConvertedItem();
    RewardItemIcon& slot = ShowTemplate<RewardItemIcon>("widgets/RewardItemIcon");

    // The same card without its result is shown first. No popup may come from this press, so the
    // one found later must belong to the second set-up.
    slot.SetUp(reward.WithoutAddItemResult(), false, false);
    EXPECT_FALSE(Part(slot, "ItemIcon").IsActive());
    Tap(slot.Object(), longPressFrames);
    EXPECT_FALSE(Popups().HasActivePopup());

    slot.SetUp(reward, true, false);
    Tap(slot.Object(), longPressFrames);
    EXPECT_EQ(TextOf(slot, "ItemIcon/Quantity"), std::to_string(became.quantity));
    EXPECT_EQ(PictureOf(slot, "Original"), reward.ResourceName());
    EXPECT_EQ(PictureOf(slot, "Became"), became.ResourceName());
    const auto* popup = Opened<ItemDetailPopup>();
    ASSERT_TRUE(popup);
    // The title names the item that was received, and the origin names the card that was given up
    // for it.
    EXPECT_EQ(TextOf(*popup, "Title"), became.Master()->name);
    EXPECT_EQ(TextOf(*popup, "Origin/Name"), card.Master()->name);
    EXPECT_EQ(TextOf(*popup, "Reason"), Define::GetAddItemFailedReason(AddItemResult::SpellToItemOverLimit));
}

TEST_F(ItemWidgets, AReusedSpellIconShowsAndExplainsItsPresentCard)
{
    SpellIcon& icon = ShowTemplate<SpellIcon>("widgets/SpellIcon");
    // Writes one letter for each enabled tag image in hierarchy order: b for the buff picture and
    // a for any other. Three attack tags read "aaa", and an icon without tags gives an empty
    // string.
    const auto tags = [&] {
        std::string shown;
        for (const Image* image : icon.Object().GetComponentsInChildren<Image>()) {
            if (image->Object().name.starts_with("Tag") && image->IsEnabled())
                shown += PictureOf(icon, image->Object().name) == "TagBuff" ? 'b' : 'a';
        }
        return shown;
    };
    icon.SetUp(Card([](const SpellData& s) { return s.IsAttackSpell() && s.EffectQuantity() == 3; }), true, true);
    EXPECT_EQ(tags(), "aaa");
    EXPECT_TRUE(Part(icon, "Power").IsActive());

    // Taken by value because SetOptionalEffectList changes the card, while Card hands out a const
    // one. It has to run before the effect list is read.
    const auto helpsTheParty = [](SpellData spell) {
        spell.SetOptionalEffectList();
        return !spell.IsAttackSpell() && !spell.IsPassiveSpell() && spell.OptionalEffectList()[0].IsActorSide() &&
               spell.OptionalEffectList()[0].targetType == BattleTargetType::All;
    };
    // The icon showed an attack card until now, so its tags must change their picture and its
    // power must disappear.
    icon.SetUp(Card(helpsTheParty), true, true);
    EXPECT_EQ(tags(), "bbb");
    EXPECT_FALSE(Part(icon, "Power").IsActive());
    EXPECT_TRUE(Part(icon, "Mp").IsActive());

    icon.SetUp(Card([](const SpellData& s) { return s.IsPassiveSpell() && !s.IsSupportCharaSpell(); }), true, true);
    // Counts from here on. The long press that follows has to open the popup without also counting
    // as a click.
    const int& taps = Count(icon.OnButtonClickAsObservable());
    Tap(icon.Object(), longPressFrames);
    EXPECT_EQ(tags(), "");
    EXPECT_EQ(PictureOf(icon, "Picture"), "PassiveSpell");
    EXPECT_FALSE(Part(icon, "Mp").IsActive());
    EXPECT_EQ(taps, 0);
    ASSERT_TRUE(Opened<SpellDetailPopup>());
    EXPECT_EQ(TextOf(*Opened<SpellDetailPopup>(), "Category"), "Passive");

    // The popup is given time to finish opening before taps are aimed at it.
    Step(settleFrames);
    // A tap inside the window leaves the popup open, and one near the corner of the screen closes
    // it.
    Tap(Part(*Opened<SpellDetailPopup>(), "Title"));
    EXPECT_FALSE(Opened<SpellDetailPopup>()->IsHiding());
    Tap({5, 5});
    EXPECT_TRUE(Opened<SpellDetailPopup>()->IsHiding());
}

TEST_F(ItemWidgets, ObtainedItemsAppearEveryThirdFrameOnceThePopupIsShown)
{
    const Ref<GetItemPopup> popup = Popups().Open<GetItemPopup>();
    popup->SetUp(std::vector(5, coin));
    const GameObject& list = Part(*popup, "Content");
    // The popup is still opening, and no item may appear before it is shown.
    Step(5);
    EXPECT_EQ(list.ChildCount(), 0);
    // Measured while the list is empty, to be compared with the height once three items are in it.
    const float windowHeight = Part(*popup, "Window").Size().y;
    // The first item is the zero point of the count. The second comes 3 frames later and the third
    // after 6, so 5 frames show two items and one more frame shows three.
    ASSERT_TRUE(StepUntil([&] { return list.ChildCount() == 1; }));
    Step(5);
    EXPECT_EQ(list.ChildCount(), 2);
    Step();
    EXPECT_EQ(list.ChildCount(), 3);
    EXPECT_EQ(Part(*popup, "Window").Size().y, windowHeight) << "the window is as high from the start as it will be";
    // Two of the five coins are still to come. The frames after this show that adding them ends
    // with the popup.
    Popups().ClearAll();
    Step(10);
}

TEST_F(ItemWidgets, HelpListsOneKindWithHeightsByLineFeeds)
{
    MasterTables tables;
    // The first text has two line feeds and the third has none. The entry in the middle is of
    // another kind and must be left out.
    tables.helpMaster.param = {{.id = 1, .type = HelpType::SpellDeck, .title = "一", .contents = "あ\nい\n"},
                               {.id = 2, .type = HelpType::Battle, .title = "二", .contents = "う"},
                               {.id = 3, .type = HelpType::SpellDeck, .title = "三", .contents = ""}};
    MasterDataManager::Install(tables);
    const Ref<HelpPopup> popup = Popups().Open<HelpPopup>();
    popup->SetUp(HelpType::SpellDeck);
    Step();
    const auto entries = popup->Object().GetComponentsInChildren<HelpListElement>();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(TextOf(*entries[1], "Label"), "三");
    const float titleHeight = Part(*entries[0], "Heading").Size().y;
    // Each line feed adds 30, and 30 is there from the start: 30 + 2 * 30 = 90 here, and 30 for
    // the empty text.
    EXPECT_EQ(entries[0]->Object().Size().y, titleHeight + 90);
    EXPECT_EQ(entries[1]->Object().Size().y, titleHeight + 30);
}

TEST_F(ItemWidgets, HelpGivesOtherLanguagesTheGistOfItsOwnKindFirst)
{
    MasterTables tables;
    // One entry of each kind, so every popup ends with a single entry and the order of the gists
    // is what differs.
    tables.helpMaster.param = {{.id = 1, .type = HelpType::Battle, .title = "一", .contents = "あ"},
                               {.id = 2, .type = HelpType::SpellDeck, .title = "二", .contents = "い"}};
    MasterDataManager::Install(tables);
    struct Case {
        std::string language;
        HelpType type;
        std::vector<std::string> shown;
    };
    for (const auto& [language, type, shown] :
         {Case{"ja", HelpType::Battle, {"HelpEntry"}}, Case{"ja", HelpType::SpellDeck, {"HelpEntry"}},
          Case{"en", HelpType::Battle, {"BattleGist", "DeckGist", "HelpEntry"}},
          Case{"en", HelpType::SpellDeck, {"DeckGist", "BattleGist", "HelpEntry"}}}) {
        SCOPED_TRACE(language + (type == HelpType::Battle ? " battle" : " deck"));
        Device::Current().language = language;
        const Ref<HelpPopup> popup = Popups().Open<HelpPopup>();
        popup->SetUp(type);
        Step();
        std::vector<std::string> names;
        for (const GameObject& row : Part(*popup, "Content").Children()) {
            // Rows that are switched off do not count as shown. The order of the children is the
            // order compared.
            if (row.IsActive())
                names.push_back(row.name);
        }
        EXPECT_EQ(names, shown);
        Popups().ClearAll();
        // Lets the old popup go completely before the next case opens its own.
        Step(settleFrames);
    }
}

TEST_F(ItemWidgets, AMissionsStarIsLitOnceItIsMet)
{
    auto& row = ShowTemplate<QuestMissionListElement>("widgets/QuestMissionListElement");
    // The same row is set up twice, unmet and then met, so the star has to brighten on a row
    // already in use.
    for (const bool isCleared : {false, true}) {
        row.SetUp({}, isCleared);
        EXPECT_EQ(Part(row, "Star").GetComponent<Image>()->color.r, isCleared ? 1 : 0.5f);
    }
}

} // namespace
} // namespace Sorvanta
