/*
 * Shows the battle widgets one at a time and checks what a player would see: text, sprites, fill,
 * alpha, position and lifetime. Most tests change the fixture's `unit`, hand it to the widget
 * again, and step the engine either part of the way, to catch a running count, or for
 * settleFrames, to see where it ends. Pop-ups and banners remove themselves, so their tests hold a
 * Ref or count children instead of keeping a plain reference.
 */
#include "battle/stage/ui/BattleBanners.h"
#include "battle/stage/ui/BattleCharaActionCommand.h"
#include "battle/stage/ui/BattleCharaStatusIcon.h"
#include "battle/stage/ui/BattleEnemyStatus.h"
#include "battle/stage/ui/BattlePopUps.h"
#include "battle/stage/ui/SpareCopies.h"
#include "content/loading/CommonResourceManager.h"
#include "platform/assets/Assets.h"
#include "platform/graphics/Camera.h"
#include "platform/system/Device.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "support/WidgetFixture.h"

#include <gmock/gmock.h>

namespace Sorvanta {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::Pointwise;

class BattleWidgetsTest : public WidgetFixture {
protected:
    BattleWidgetsTest()
    {
        // The tests build on these figures: 900 hp is a fill of 0.75, and a card of cost 10 takes
        // all the mp.
        unit.hp = unit.maxHp = 1200;
        unit.mp = unit.maxMp = 10;
    }

    static Image& ImageOf(const Component& whole, std::string_view path)
    {
        return *Part(whole, path).GetComponent<Image>();
    }
    static float AlphaOf(const Component& widget) { return widget.GetComponent<CanvasGroup>()->alpha; }

    // Lets the widget settle after SetUp, so that a later count starts from the full values and
    // not from the widget's own entrance.
    template <class T>
    T& ShowUnit(std::string_view name)
    {
        T& widget = ShowTemplate<T>(name);
        widget.SetUp(unit);
        Step(settleFrames);
        return widget;
    }

    BattleLogicUnitDataBase unit;
};

TEST_F(BattleWidgetsTest, TheRingLaysAnyHandOutFromTheSameFirstAngle)
{
    const auto anglesOf = [this](std::size_t cardCount, bool isBuiltAhead = false) {
        const GameObject& canvas = Show(R"(<Object use="battle/CommandRing">
            <BattleCharaActionCommand spacingAngle="15" respellSpacingAngle="8" menuSpacingAngle="10"/></Object>)");
        auto& ring = *canvas.GetComponentInChildren<BattleCharaActionCommand>();
        // Builds the items before SetUp has said how many cards there are, so the ring may hold
        // more than the hand needs.
        while (isBuiltAhead && !ring.IsBuiltAhead())
            ring.BuildAhead();
        ring.SetUp(1, "", 3, std::vector<BattleCharaActionCommand::PlainSpell>(cardCount), false, {}, {}, {}, {});
        Step(settleFrames);
        std::vector<float> angles;
        for (const GameObject& item : Part(ring, "Items").Children()) {
            // The angle is measured from the ring's centre to the item. Each item must also be
            // turned by that same angle, compared as a signed value, so -22.5 may not come back as
            // 337.5.
            const Vector2 spoke = item.AnchoredPosition() - Part(ring, "Center").AnchoredPosition();
            angles.push_back(glm::degrees(std::atan2(spoke.y, spoke.x)));
            EXPECT_NEAR(item.LocalEulerAngles().z, angles.back(), 0.01f);
        }
        return angles;
    };
    // The menu item, the cards, and the respell item.
    EXPECT_THAT(anglesOf(4), Pointwise(FloatNear(0.01f), {32.5f, -22.5f, -7.5f, 7.5f, 22.5f, -30.5f}));
    EXPECT_THAT(anglesOf(2), Pointwise(FloatNear(0.01f), {2.5f, -22.5f, -7.5f, -30.5f}));
    // A ring whose items were built before it was set up drops the cards that its hand leaves over.
    EXPECT_THAT(anglesOf(2, true), Pointwise(FloatNear(0.01f), {2.5f, -22.5f, -7.5f, -30.5f}));
}

TEST_F(BattleWidgetsTest, ACardWarnsOfACostThatTakesMostOrAllOfTheMp)
{
    const TextColorInfo& colors = CommonResourceManager::Instance().textColorInfo;
    // Out of 10 mp, a cost of 7 keeps the plain colour, 8 and 9 warn, and 10 counts as danger.
    // Shortage comes on for 10 alone, although the unit can still pay that cost.
    const std::pair<int, std::optional<ColorGradient>> cases[]{
        {7, std::nullopt}, {8, colors.warningTextColor}, {9, colors.warningTextColor}, {10, colors.dangerTextColor}};
    for (const auto& [cost, gradient] : cases) {
        Excel::SpellcardMaster::Param card;
        card.id = 1001;
        card.cost = cost;
        auto& item = ShowTemplate<BattleActionCommandItem>("battle/CommandItem");
        item.SetUpAsCharaSpell(unit, BattleLogicSpellData(card), {}, {});
        EXPECT_EQ(TextOf(item, "Mp/Value"), fmt::format("-{}", cost));
        EXPECT_EQ(Part(item, "Mp/Value").GetComponent<Text>()->gradient, gradient) << cost;
        EXPECT_EQ(Part(item, "Shortage").IsActive(), cost == 10) << cost;
    }
}

TEST_F(BattleWidgetsTest, AFooterCountEndsOnTheLatestValue)
{
    auto& icon = ShowUnit<BattleCharaStatusIcon>("battle/CharaStatus");
    const auto update = [&](int hp, int awakingPoint) {
        unit.hp = hp;
        unit.awakingPoint = awakingPoint;
        icon.UpdateInfo(unit);
        icon.UpdateAwakingInfo(unit);
    };
    update(900, 10);
    Step(15);
    // Halfway from 1200 to 900 after 15 frames. The level text has not changed yet, so it must not
    // be expected before the widget settles.
    EXPECT_NEAR(std::stoi(TextOf(icon, "Hp/Value")), 1050, 20);
    EXPECT_EQ(TextOf(icon, "Level"), "零");
    Step(settleFrames);
    EXPECT_EQ(ImageOf(icon, "Hp/Fill").fillAmount, 0.75f);
    EXPECT_EQ(TextOf(icon, "Level"), "覚");

    // A change that is undone before its count has moved.
    update(100, 0);
    // Arrives in the same frame as the change before it. The widget has to compare with the value
    // it is heading for; what it still displays is 900, and the pending count to 100 would
    // otherwise go on.
    update(900, 10);
    Step(settleFrames);
    EXPECT_EQ(TextOf(icon, "Hp/Value"), "900");
    EXPECT_EQ(TextOf(icon, "Level"), "覚");

    update(100, 10);
    unit.hp = 500;
    // Sets the value at once and must also end the count towards 100 that has just begun, or that
    // count would overwrite the 500.
    icon.UpdateInfoImmediately(unit);
    Step(settleFrames);
    EXPECT_EQ(TextOf(icon, "Hp/Value"), "500");
}

TEST_F(BattleWidgetsTest, SituationIconsStandInTheOrderInWhichTheyCame)
{
    auto& icon = ShowUnit<BattleCharaStatusIcon>("battle/CharaStatus");
    // Refreshes the icons and reads their sprites in child order. No frame passes in between, so
    // the change has to be complete when UpdateSituationIcon returns.
    const auto shown = [&] {
        icon.UpdateSituationIcon(unit);
        std::vector<Asset<Sprite>> sprites;
        for (const Image* image : Part(icon, "Situations").GetComponentsInChildren<Image>())
            sprites.push_back(image->sprite);
        return sprites;
    };
    const auto poison = Assets::Load<Sprite>("icons/StatusPoison");
    const auto buff = Assets::Load<Sprite>("icons/StatusBuff");
    unit.sickList.push_back({BattleEffectType::Poison, 3});
    EXPECT_THAT(shown(), ElementsAre(poison));
    unit.buffDebuffList.push_back({BattleEffectType::Power, 100, 3});
    EXPECT_THAT(shown(), ElementsAre(poison, buff));
    // Removing the older effect must leave the buff's icon and no gap before it.
    unit.RemoveAllSick();
    EXPECT_THAT(shown(), ElementsAre(buff));
}

TEST_F(BattleWidgetsTest, APlateFollowsAHealThatComesDuringItsCount)
{
    auto& plate = ShowUnit<BattleEnemyStatus>("battle/EnemyStatus");
    unit.hp = 300;
    plate.UpdateInfo(unit);
    Step(15);
    // The count is on its way from 1 down to 300 / 1200 = 0.25 and still running. The heal must
    // take over from it, so that the bar ends at exactly 1.
    EXPECT_LT(ImageOf(plate, "Hp/Fill").fillAmount, 0.7f);
    unit.hp = unit.maxHp;
    plate.UpdateInfo(unit);
    Step(settleFrames);
    EXPECT_EQ(ImageOf(plate, "Hp/Fill").fillAmount, 1);
}

TEST_F(BattleWidgetsTest, ACutSceneBringsBackOnlyThePlatesOfTheLiving)
{
    auto& living = ShowUnit<BattleEnemyStatus>("battle/EnemyStatus");
    auto& beatenBefore = ShowUnit<BattleEnemyStatus>("battle/EnemyStatus");
    auto& beatenDuring = ShowUnit<BattleEnemyStatus>("battle/EnemyStatus");
    const std::array plates{&living, &beatenBefore, &beatenDuring};
    unit.hp = 0;
    // Only this plate is told of the zero hp. The one beaten during the cut scene learns of its
    // defeat through Hide alone, while it is already hidden.
    beatenBefore.UpdateInfo(unit);
    beatenBefore.Hide();
    std::ranges::for_each(plates, &BattleEnemyStatus::HideTemporarily);
    EXPECT_EQ(AlphaOf(living), 0);
    beatenDuring.Hide();
    EXPECT_EQ(AlphaOf(beatenDuring), 0);

    // Gives the fades started by Hide time to finish before the plates are brought back. The
    // alphas are then read without another step, so ShowTemporarily must act at once.
    Step(settleFrames);
    std::ranges::for_each(plates, &BattleEnemyStatus::ShowTemporarily);
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_THAT((std::array{AlphaOf(living), AlphaOf(beatenBefore), AlphaOf(beatenDuring)}), ElementsAre(1, 0, 0));
}

TEST_F(BattleWidgetsTest, AFollowerKeepsFromTheSidesAndParksWhileItsTargetIsBehindTheCamera)
{
    const Ref<Camera> camera = Instantiate("<Object><Camera/></Object>").GetComponent<Camera>();
    GameObject& target = Instantiate(R"(<Object position="0 0 5"/>)");
    GameObject& widget = Show(R"(<Object size="200 0"/>)").Child(0);
    FollowOnScreen(widget, target, camera, 240);
    // The widget follows on the next frame, hence the step before its position is read. Rounding
    // removes the small error of the projection.
    const auto placeAt = [&](float x, float z) {
        target.SetPosition({x, 0, z});
        Step();
        return glm::round(Vector2(widget.LocalPosition()));
    };
    EXPECT_EQ(placeAt(0, -5), Vector2(5000, 5000));
    EXPECT_EQ(placeAt(0, 5), Vector2(0, 240));
    // Held back at the side: -275 is half of the widget's width of 200 short of -375. With the
    // target further out, at x = -3, the widget is let go past -375.
    EXPECT_EQ(placeAt(-1.5f, 5), Vector2(-275, 240));
    EXPECT_LT(placeAt(-3, 5).x, -375);
}

TEST_F(BattleWidgetsTest, ADamageNumberShowsItsDigitsOrAllNinesAndThenGoes)
{
    // Zero still shows one digit, and a number too long for six digits is shown as 999999.
    for (const auto& [number, digits] : {std::pair{0, "0"}, {1234, "1234"}, {1'000'000, "999999"}}) {
        // A Ref, because the pop-up destroys itself and the wait at the end of the loop needs to
        // notice that.
        const Ref<DamageImageController> popUp = ShowTemplate<DamageImageController>("battle/Damage");
        popUp->SetNumber({.number = number});
        std::vector<Asset<Sprite>> shown, expected;
        for (const Image* image : Part(*popUp, "Number").GetComponentsInChildren<Image>()) {
            // Digit images that the number does not need stay in the pop-up but are not running,
            // so they are left out of the comparison.
            if (image->IsRunning())
                shown.push_back(image->sprite);
        }
        for (const char digit : std::string_view(digits))
            expected.push_back(Assets::Load<Sprite>(fmt::format("icons/Digit{}", digit)));
        EXPECT_EQ(shown, expected) << number;
        EXPECT_TRUE(StepUntil([&] { return !popUp; }));
    }
}

TEST_F(BattleWidgetsTest, SparePopUpsAreMadeOneAFrameOutOfSightAndShowLikeNewOnes)
{
    GameObject& canvas = Show("");
    const TemplateOf<DamageImageController> source{Assets::Load<Template>("battle/Damage")};
    SpareCopies<DamageImageController> spares(source, 2);
    spares.Start(canvas, "Spares");
    const GameObject& holder = *canvas.Find("Spares");
    const auto spareCount = [&] { return std::ranges::distance(holder.Children()); };

    // MakeOne adds at most one copy per call and returns false once the store of two is full.
    EXPECT_TRUE(spares.MakeOne());
    EXPECT_EQ(spareCount(), 1);
    // Takes the waiting copy out of the holder and places it under the canvas, which leaves the
    // store empty.
    const Ref<DamageImageController> first = spares.Instantiate(canvas);
    EXPECT_EQ(first->Object().Parent(), &canvas);
    EXPECT_EQ(spareCount(), 0);
    // The frame that showed one makes none.
    EXPECT_TRUE(spares.MakeOne());
    EXPECT_EQ(spareCount(), 0);
    EXPECT_TRUE(spares.MakeOne());
    EXPECT_TRUE(spares.MakeOne());
    EXPECT_FALSE(spares.MakeOne());
    EXPECT_EQ(spareCount(), 2);
    EXPECT_FALSE(holder.IsActive());

    std::vector<Ref<DamageImageController>> shown{first};
    // Three are asked for with two in store, so the last has to be made on the spot.
    for (int i = 0; i < 3; ++i)
        shown.push_back(spares.Instantiate(canvas));
    EXPECT_EQ(spareCount(), 0);
    for (const Ref<DamageImageController>& popUp : shown) {
        ASSERT_TRUE(popUp);
        // A copy that waited under the inactive holder must run once it is shown, or it would
        // never count down and go.
        EXPECT_TRUE(popUp->IsRunning());
        popUp->SetNumber({.number = 12});
    }
    EXPECT_TRUE(StepUntil([&] { return std::ranges::none_of(shown, [](const auto& popUp) { return bool(popUp); }); }));
}

TEST_F(BattleWidgetsTest, ALabelNamesItsEffectInThePlayersLanguage)
{
    struct Case {
        std::string language, powerUp, speedDown, gloom, miss;
    };
    for (const Case& each :
         {Case{"ja", "攻撃力UP", "速度DOWN", "鬱", "ミス"}, Case{"en", "Attack UP", "Speed DOWN", "Gloom", "Miss"}}) {
        // Set before the widgets are shown, so that their labels are chosen in this language.
        Device::Current().language = each.language;
        auto& buff = ShowTemplate<BuffDebuffImageController>("battle/BuffDebuff");
        buff.SetBuffText(BattleEffectType::Power);
        buff.SetDebuffText(BattleEffectType::Speed);
        EXPECT_EQ(TextOf(buff, "Buff/Label"), each.powerUp);
        EXPECT_EQ(TextOf(buff, "Debuff/Label"), each.speedDown);
        // A failed attempt shows the word for a miss in place of the effect's name.
        for (const auto& [isSuccess, label] : {std::pair{true, each.gloom}, {false, each.miss}}) {
            auto& sick = ShowTemplate<SickImageController>("battle/Sick");
            sick.SetUp(BattleEffectType::Depression, isSuccess);
            EXPECT_EQ(TextOf(sick, "Label"), label);
        }
    }
}

TEST_F(BattleWidgetsTest, ABannerCallsBackOnceUnlessItIsDisposed)
{
    GameObject& holder = Show("");
    const TemplateOf<BattleStartUI> banner{Assets::Load<Template>("battle/BattleStart")};
    std::vector<std::string> calls;
    // The returned handle is dropped here, and that does not cancel the banner; an explicit
    // Dispose, as on the next one, does.
    ShowBanner(banner, holder, [&] { calls.push_back("dropped"); });
    ShowBanner(banner, holder, [&] { calls.push_back("disposed"); }).Dispose();
    // An empty template has no banner to wait for, yet its callback still runs, and before that of
    // the banner shown first.
    ShowBanner(TemplateOf<BattleStartUI>{}, holder, [&] { calls.push_back("missing"); });
    StepSeconds(3);
    EXPECT_THAT(calls, ElementsAre("missing", "dropped"));
    // The disposed banner has to leave the holder as well, not just lose its callback.
    EXPECT_EQ(holder.ChildCount(), 0);
}

} // namespace

} // namespace Sorvanta
