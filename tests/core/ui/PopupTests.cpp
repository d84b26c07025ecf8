/*
 * Popups, toasts and tickers are opened and stepped frame by frame, and their transparency,
 * position and lifetime are read in between. The popup tests turn on the gap between asking a
 * popup to hide and its being gone: taps in that gap must neither act nor reach what lies beneath.
 * A Ref becomes false once its popup is gone, which the tests use to tell the two states apart.
 * The settling time lets an opening or closing run to its end.
 */
#include "core/ui/Ticker.h"
#include "core/ui/ToastManager.h"
#include "core/ui/popups/OkCancelPopup.h"
#include "core/ui/popups/OkPopup.h"
#include "harness/TemporaryFolder.h"
#include "platform/assets/AssetFiles.h"
#include "platform/ui/Canvas.h"
#include "support/WidgetFixture.h"

namespace Sorvanta {
namespace {

using Popup = WidgetFixture;

TEST_F(Popup, TheNewestIsOnTopAndBlocksAllBeneathUntilItHasGone)
{
    // This button fills the screen behind the popups. Its count must stay 0, so any tap that gets
    // through a popup is noticed.
    const int& screenClicks =
        Count(Show(R"(<Object anchor="stretch"><Button/></Object>)").GetComponentInChildren<Button>()->OnClick());
    const Ref<OkPopup> first = Popups().Open<OkPopup>();
    const Ref<OkPopup> second = Popups().Open<OkPopup>();
    // Both popups are still opening, so a tap outside the window must not close them.
    Tap({5, 5});
    Step(settleFrames);
    // Taken while the second popup exists and used again for the first, whose button lies in the
    // same place because both come from one template.
    const Vector2 closeButton = CenterOf(Part(*second, "Close"));

    Tap(closeButton);
    // The second popup is already hiding and has to swallow this tap, which would otherwise close
    // the first.
    Tap(closeButton);
    EXPECT_TRUE(second->IsHiding());
    EXPECT_FALSE(first->IsHiding());
    Step(settleFrames);
    EXPECT_FALSE(second);

    Tap(closeButton);
    Tap(closeButton);
    EXPECT_TRUE(Popups().HasActivePopup());
    Step(settleFrames);
    EXPECT_FALSE(Popups().HasActivePopup());
    EXPECT_EQ(screenClicks, 0);
}

TEST_F(Popup, AStackShowsOnlyTheNewestWindowOverOnlyTheOldestVeil)
{
    // Gives the alpha of the veil and then of the window. A part without a canvas group counts as
    // fully visible.
    const auto seen = [](const PopupBase& popup) {
        const auto alpha = [&](std::string_view part) {
            const CanvasGroup* group = Part(popup, part).GetComponent<CanvasGroup>();
            return group ? group->alpha : 1;
        };
        return std::pair{alpha(PopupBase::outsideTapAreaName), alpha("Window")};
    };
    using Seen = std::pair<float, float>;
    const Ref<OkPopup> first = Popups().Open<OkPopup>();
    Step(settleFrames);
    EXPECT_EQ(seen(*first), Seen(1, 1));

    const Ref<OkPopup> second = Popups().Open<OkPopup>();
    // No frame has passed since the opening, so the veil is left out from the start and does not
    // fade away.
    EXPECT_EQ(seen(*second), Seen(0, 1));
    const Ref<OkPopup> third = Popups().Open<OkPopup>();
    Step(settleFrames);
    EXPECT_EQ(seen(*first), Seen(1, 0));
    EXPECT_EQ(seen(*second), Seen(0, 0));
    EXPECT_EQ(seen(*third), Seen(0, 1));

    // Taking out the middle popup changes nothing, since neither its veil nor its window was
    // visible.
    second->Hide();
    Step(settleFrames);
    EXPECT_EQ(seen(*first), Seen(1, 0));
    EXPECT_EQ(seen(*third), Seen(0, 1));
    third->Hide();
    Step(settleFrames);
    EXPECT_EQ(seen(*first), Seen(1, 1));
}

TEST_F(Popup, APreparedPopupOpensFromTheTemplateThatWasLoadedAhead)
{
    const Harness::TemporaryFolder folder;
    const std::string path = "templates/popups/OkPopup.xml";
    std::string prepared = *AssetFiles::Read(path);
    // 14 is the length of the text that is found, name="OkPopup" with its quotes. The new name is
    // how the popup's origin is recognised below.
    prepared.replace(prepared.find(R"(name="OkPopup")"), 14, R"(name="Ahead")");
    folder.Write(path, prepared);
    AssetFiles::Overlay(folder.Path().string());
    Popups().Prepare<OkPopup>();
    Step(1);
    // With the file gone, the changed template can come only from what Prepare has loaded.
    std::filesystem::remove(folder.Path() / path);

    const Ref<OkPopup> popup = Popups().Open<OkPopup>();
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->Object().name, "Ahead");
}

TEST_F(Popup, HidingActsOnceAndStopsItsButtons)
{
    int confirmed = 0;
    int hidden = 0;
    const Ref<OkCancelPopup> popup = Popups().Open<OkCancelPopup>();
    popup->SetUp(
        "", "", [&] { ++confirmed; }, true);
    const int& closings = Count(popup->ClosedEvent());
    Step(settleFrames);

    for (int i = 0; i < 2; ++i)
        popup->Hide([&] { hidden += !popup; });
    Tap(Part(*popup, "Ok"));
    Popups().HideAll();
    Step(settleFrames);
    EXPECT_EQ(confirmed, 0);
    EXPECT_EQ(closings, 1);
    EXPECT_EQ(hidden, 2);
}

TEST_F(Popup, AConfirmationThatStaysOpenCanBeConfirmedAgain)
{
    int confirmed = 0;
    const Ref<OkCancelPopup> popup = Popups().Open<OkCancelPopup>();
    popup->SetUp(
        "", "", [&] { ++confirmed; }, false);
    // The second tap follows the first without a pause and is dropped, so three taps confirm
    // twice.
    for (const int pause : {settleFrames, 0, settleFrames}) {
        Step(pause);
        Tap(Part(*popup, "Ok"));
    }
    EXPECT_EQ(confirmed, 2);

    const int& closings = Count(popup->ClosedEvent());
    // Clearing removes the popup at once and without its closing event, unlike hiding.
    Popups().ClearAll();
    EXPECT_FALSE(Popups().HasActivePopup());
    EXPECT_EQ(closings, 0);
}

TEST_F(Popup, AToastThatIsShowingStartsOver)
{
    const CanvasGroup& toast = *Part(ToastManager::Instance(), "SaveToast").GetComponent<CanvasGroup>();
    EXPECT_EQ(toast.alpha, 0);
    for (int i = 0; i < 2; ++i) {
        ToastManager::Instance().ShowSaveToast();
        // The second look comes 3 seconds after the first showing. One showing is over within 2.5
        // seconds, so a toast that had not started over would be gone.
        StepSeconds(1.5f);
        EXPECT_EQ(toast.alpha, 1);
    }
    StepSeconds(1);
    EXPECT_EQ(toast.alpha, 0);
}

TEST_F(Popup, ATickerWaitsScrollsToTheEndWaitsAndStartsOver)
{
    Ticker& ticker = ShowTemplate<Ticker>("text/Ticker");
    // The frames add up over the calls: the checks below fall at frames 115, 169, 269 and 289,
    // which are the wait, half the way, the end and the new start.
    const auto offsetAfter = [&](int frames) {
        Step(frames);
        return ticker.Object().AnchoredPosition().x;
    };
    ticker.GetComponent<Text>()->fontSize = 30;
    ticker.SetUp("あいうえおかきくけこ");
    EXPECT_EQ(offsetAfter(115), 0);
    EXPECT_NEAR(offsetAfter(54), -50, 1);
    EXPECT_EQ(offsetAfter(100), -100);
    EXPECT_EQ(offsetAfter(20), 0);

    EXPECT_LT(offsetAfter(150), 0);
    // The ticker is in the middle of scrolling. The new text must begin at 0, and as it fits, it
    // stays there.
    ticker.SetUp("あ");
    EXPECT_EQ(offsetAfter(10), 0);
    EXPECT_EQ(offsetAfter(200), 0);
}

TEST_F(Popup, AnIconsNameIsCondensedBeforeItHasToScroll)
{
    Ticker& ticker = ShowTemplate<Ticker>("widgets/Icon");
    const auto scrolls = [&](std::string_view name) {
        ticker.SetUp(name);
        // Longer than the wait at the start, so a name that has to scroll has moved to the left by
        // now.
        Step(130);
        return ticker.Object().AnchoredPosition().x < 0;
    };
    Text& name = *ticker.GetComponent<Text>();
    const float ownSpacing = name.spacing;
    EXPECT_FALSE(scrolls("あいうえおかきく"));
    // Its letters are drawn closer first, and only what is still too wide is condensed.
    EXPECT_LT(name.spacing, ownSpacing);
    const float frameWidth = ticker.Object().Parent()->Size().x;
    // The scale is just strong enough to make the name fill its frame.
    EXPECT_NEAR(name.PreferredSize().x * ticker.Object().LocalScale().x, frameWidth, 0.01f);
    Step(60);
    EXPECT_TRUE(scrolls("あいうえおかきくけこさしすせそ"));
    // A name too long for condensing scrolls in its natural shape, so both the scale and the
    // spacing of the former name are undone.
    EXPECT_EQ(ticker.Object().LocalScale().x, 1);
    EXPECT_EQ(name.spacing, ownSpacing);
}

} // namespace
} // namespace Sorvanta
