/*
 * Lays out small canvases written as XML and compares where their named children end up with exact
 * rectangles.
 */
#include "support/UiFixture.h"

namespace Platform {
namespace {

class UiLayout : public UiFixture {
protected:
    /// An object's rectangle, measured from the top left corner of "Group".
    static Rect Placed(const GameObject& canvas, std::string_view name)
    {
        const Rect group = Ui::ScreenRect(*canvas.Find("Group"));
        const Rect rect = Ui::ScreenRect(*canvas.Find(name));
        // The UI's y runs up, so the top left corner has the least x and the greatest y, and what
        // lies inside Group has no y above 0.
        const Vector2 corner(group.min.x, group.max.y);
        return {rect.min - corner, rect.max - corner};
    }
};

TEST_F(UiLayout, ARowSharesItsSpareWidthAmongTheChildrenThatTakePart)
{
    const GameObject& canvas = Show(R"(<Object name="Group" size="400 100"><RowLayout padding="10 0 30 0" spacing="20"/>
        <Object name="Back" size="8"><LayoutItem ignore="true"/></Object>
        <Object name="Fixed" size="80 40" pivot="0 0"/>
        <Object size="50" active="false"/>
        <Object name="Narrow" size="0 100"><LayoutItem flex="1"/></Object>
        <Object name="Wide" size="0 100"><LayoutItem flex="2"/></Object></Object>)");
    EXPECT_EQ(Placed(canvas, "Back").Center(), Vector2(200, -50));
    EXPECT_EQ(Placed(canvas, "Fixed"), (Rect{{10, -70}, {90, -30}}));
    // Padding takes 40 of the 400, two gaps 40 and Fixed 80, which leaves 240 to share 1 to 2: 80
    // and 160. The ignored child and the inactive one take neither width nor a gap.
    EXPECT_EQ(Placed(canvas, "Narrow"), (Rect{{110, -100}, {190, 0}}));
    EXPECT_EQ(Placed(canvas, "Wide"), (Rect{{210, -100}, {370, 0}}));
}

TEST_F(UiLayout, AColumnFitsWrappedTextAndANestedGridInOneFrame)
{
    const GameObject& canvas =
        Show(R"(<Object name="Group" size="100 0"><ColumnLayout spacing="10" stretch="true" fit="Height"/>
        <Object name="Words"><Text text="あいうえおかき" fontSize="20" lineHeight="1.5" wrap="true" fit="Height"/></Object>
        <Object><GridLayout cell="40" spacing="20" fit="Height"/>
          <Object size="40"/><Object name="Second" size="40"/><Object name="Third" size="40"/></Object></Object>)");
    EXPECT_EQ(Placed(canvas, "Words"), (Rect{{0, -60}, {100, 0}}));
    EXPECT_EQ(Placed(canvas, "Second"), (Rect{{60, -110}, {100, -70}}));
    // The text is two lines of 30, so the grid starts at -70. Two cells and a gap fill its width
    // of 100; the third cell is alone in the next row, 60 lower, and centred.
    EXPECT_EQ(Placed(canvas, "Third"), (Rect{{30, -170}, {70, -130}}));
    EXPECT_EQ(canvas.Find("Group")->Size().y, 170);
}

} // namespace
} // namespace Platform
