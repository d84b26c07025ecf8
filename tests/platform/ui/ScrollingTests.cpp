/*
 * Drives scroll views and a recycling list with drags, taps and wheel turns, and checks offsets,
 * clicks, visible rows and captured pixels. An offset tells how far the view has moved down the
 * content: 0 at the top, and the content's height less the view's at the end. The vertical
 * position runs the other way, from 1 at the top to 0 at the end. Motion goes on over later
 * frames, so the tests step before they read where a list comes to rest.
 */
#include "platform/graphics/Renderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Layouts.h"
#include "platform/ui/RecyclingList.h"
#include "support/UiFixture.h"

namespace Platform {
namespace {

constexpr Vector2 middle{375, 667};

class UiScrolling : public UiFixture {
protected:
    /// 400 units of a 2000-unit content are in view, and all of it is a button.
    ScrollView& ShowList()
    {
        return *Show(R"(<Object size="400"><ScrollView content="Content"/><Mask/>
            <Object name="Content" anchor="top-stretch" size="0 2000"><Button/></Object></Object>)")
                    .GetComponentInChildren<ScrollView>();
    }
};

TEST_F(UiScrolling, ADragIsNeverAClickButAShakyTapIs)
{
    ScrollView& list = ShowList();
    const Button& button = *list.Content().GetComponent<Button>();
    // Count gives a reference to a running number, so the checks below read it as it stands by
    // then.
    const int& clicks = Count(button.OnClick());
    const int& ups = Count(button.OnPointerUp());

    Drag(middle, middle + Vector2(0, 150), 10, 30);
    Step(30);
    // 15 of the 150 units pass before the press counts as a drag, and the other 135 move the
    // content.
    EXPECT_NEAR(list.Offset(), 135, 1)
        << "it follows from where the drag was recognised, and a resting finger does not fling";
    Drag(middle, middle + Vector2(100, 0));
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(ups, 2);

    // About 7 units of movement, too little to become a drag.
    Drag(middle, middle + Vector2(4, 6));
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiScrolling, AFlingCoastsUntilATouchStopsItWithoutClicking)
{
    ScrollView& list = ShowList();
    const int& clicks = Count(list.Content().GetComponent<Button>()->OnClick());
    Drag(middle, middle + Vector2(0, 180), 6);
    Step(10);
    // The finger moved only 180, so what lies beyond that is coasting.
    EXPECT_GT(list.Offset(), 250);
    Tap(middle);
    const float stopped = list.Offset();
    Step(30);
    EXPECT_EQ(list.Offset(), stopped);
    EXPECT_EQ(clicks, 0);
}

TEST_F(UiScrolling, ItComesToRestWithinItsContent)
{
    ScrollView& list = ShowList();
    Drag(middle, middle - Vector2(0, 300));
    // Pulled down from its top, the content leaves a gap above it, which is a negative offset; the
    // steps that follow close it.
    EXPECT_LT(list.Offset(), -50);
    Step(90);
    EXPECT_EQ(list.Offset(), 0);

    // A wheel turn carries no place of its own, so the pointer is put over the list first.
    Input::FeedPointer(middle);
    Input::FeedWheel(-100);
    Step(60);
    EXPECT_NEAR(list.VerticalPosition(), 0, 1e-4);

    list.SetVerticalPosition(0.75f);
    // The content can travel 2000 - 400 = 1600, and a position of 0.75 leaves a quarter of that
    // above the view.
    EXPECT_EQ(list.Offset(), 400);
    // Content lower than the view has nowhere to travel, so the list goes back to the top, where
    // the position reads 1.
    list.Content().SetSize({400, 100});
    Step(90);
    EXPECT_EQ(list.Offset(), 0);
    EXPECT_EQ(list.VerticalPosition(), 1);
}

TEST_F(UiScrolling, AFittedListIsAsHighAsTheRowsItWillHoldUpToItsLimit)
{
    ScrollView& list = *Show(R"(<Object size="300"><ScrollView content="Content" fitUpTo="250"/><Mask/>
        <Object name="Content" anchor="top-stretch">
          <GridLayout cell="100" columns="1" spacing="0 20" padding="0 10 0 10" align="top" fit="Height"/>
          <Object size="100"/></Object></Object>)")
                            .GetComponentInChildren<ScrollView>();
    auto& grid = *list.Content().GetComponent<GridLayout>();
    // Rows 100 high and 20 apart, between 10 above and 10 below; the limit ends between the second and the third.
    for (const auto& [reserved, height, reach] : {std::tuple{0, 120, 0}, {2, 240, 0}, {5, 250, 350}}) {
        // The reserved number is a total that includes the one child: 2 gives 10 + 100 + 20 + 100
        // + 10 = 240, not three rows. With 5 the content is 600 high; the list stops growing at
        // 250, and ScrollTo(1000) stops at the 350 that remain.
        grid.reserved = reserved;
        list.ScrollTo(1000);
        Step();
        EXPECT_EQ(list.Object().Size().y, height) << reserved;
        EXPECT_EQ(list.Offset(), reach) << reserved;
    }
}

struct NumberedRows final : Owner, RecyclingListSource {
    int RowCount() const override { return count; }
    float RowHeight(int) const override { return 100; }
    GameObject& RowView(RecyclingList& list, int row) override
    {
        GameObject& view = list.TakeRowView(rowTemplate).Object();
        // A view may have shown another row before, so its name is set each time. The test tells
        // the rows apart by it.
        view.name = std::to_string(row);
        return view;
    }

    int count = 200;
    TemplateOf<Button> rowTemplate{*Template::Parse("<Object><Button/></Object>")};
};

TEST_F(UiScrolling, ASoftEdgeFadesTheContentTowardsAnEdgeBeyondWhichItGoesOn)
{
    // A red window 400 high over black, in the middle of the screen, at one screen pixel for each unit.
    Show(R"(<Object anchor="stretch"><Image sprite="ui/White" color="#000000"/></Object>)", -1);
    GameObject& canvas = Show(R"(<Object name="Turn">
        <Object size="400"><ScrollView content="Content" softEdge="50"/>
          <Object name="Window" anchor="stretch"><Mask/>
            <Object name="Content" anchor="top-stretch" size="0 2000"><Image sprite="ui/White" color="#FF0000"/></Object>
          </Object></Object></Object>)");
    ScrollView& list = *canvas.GetComponentInChildren<ScrollView>();
    // How red the screen is at a depth inside the window's top (+) or bottom (-) edge.
    const auto redAt = [&](float depth) {
        const Bitmap frame = Renderer::Instance().Capture();
        // Here y counts up from the bottom of the screen, where the window spans 467 to 867, while
        // bitmap rows count down from the top. The depths end in .5 to fall on the middle of a
        // pixel.
        const float y = depth > 0 ? 867 - depth : 467 - depth;
        return static_cast<int>(frame.At(375, frame.height - 1 - static_cast<int>(y)).r);
    };
    // 1600 is the farthest that it scrolls; within 50 of either end, the fade there shortens to what is left.
    for (const auto& [offset, content, depth, red] : {std::tuple{0, 2000, 2.5f, 255},
                                                      {0, 2000, -2.5f, 13},
                                                      {0, 2000, -25.5f, 130},
                                                      {0, 2000, -52.5f, 255},
                                                      {800, 2000, 2.5f, 13},
                                                      {800, 2000, -2.5f, 13},
                                                      {1580, 2000, -2.5f, 32},
                                                      {1580, 2000, -22.5f, 255},
                                                      {1600, 2000, 2.5f, 13},
                                                      {1600, 2000, -2.5f, 255},
                                                      {0, 420, -2.5f, 32},
                                                      {0, 400, -2.5f, 255}}) {
        // The fade is linear: 2.5 deep in a fade of 50 gives 255 * 2.5 / 50 = 13. At offset 1580
        // only 20 units are left below, so the same depth gives 255 * 2.5 / 20 = 32, and 22.5 is
        // past the fade.
        list.Content().SetSize({400, static_cast<float>(content)});
        list.ScrollTo(static_cast<float>(offset));
        Step();
        EXPECT_NEAR(redAt(depth), red, 3) << offset << " " << content << " " << depth;
    }

    // Turned upside down, the window's bottom lies at the top of the screen, and fades there.
    canvas.Find("Turn")->SetLocalScale({1, -1, 1});
    // The last case left the content no higher than the window, which would give no fade at either
    // edge.
    list.Content().SetSize({400, 2000});
    list.ScrollTo(0);
    Step();
    EXPECT_NEAR(redAt(2.5f), 13, 3);
    EXPECT_NEAR(redAt(-2.5f), 255, 3);
}

TEST_F(UiScrolling, ARecyclingListShowsTheRightRowsWithAFewViews)
{
    RecyclingList& list = *Show(R"(<Object size="400"><RecyclingList content="Content"/><Mask/>
        <Object name="Content" anchor="top-stretch"/></Object>)")
                               .GetComponentInChildren<RecyclingList>();
    const auto nameAt = [](float belowTop) { return Ui::HitTest(middle + Vector2(0, 200 - belowTop)).object->name; };
    auto rows = std::make_unique<NumberedRows>();
    list.SetSource(*rows);
    list.Reload();

    // 19600 is the end of the list: 200 rows of 100, less the 400 in view.
    for (const int offset : {50, 250, 19600, 7030}) {
        list.ScrollTo(offset);
        Step();
        EXPECT_EQ(nameAt(1), std::to_string(offset / 100));
        EXPECT_EQ(nameAt(399), std::to_string((offset + 399) / 100));
    }
    // At offset 50, rows 0 to 4 show, the first and last in part. Five views are enough for that,
    // and long jumps must not add more.
    EXPECT_EQ(list.Content().ChildCount(), 5);

    // The list stood at 7030, far past the end of two rows, so the reload also has to bring it
    // back to them.
    rows->count = 2;
    list.Reload();
    EXPECT_EQ(nameAt(150), "1");
    EXPECT_EQ(nameAt(250), "") << "the list itself";

    // The source is destroyed before the list reloads, so the list has to notice that by itself
    // and let go of its rows.
    rows.reset();
    list.Reload();
    EXPECT_EQ(nameAt(50), "");
}

} // namespace
} // namespace Platform
