/*
 * Builds GameObjects from XML templates and checks what comes out: parameters, overrides, reading
 * order, error texts, keyed loads and placement in space. The components Sign and Ledger list
 * their fields in Describe, which ties attributes and child elements to members. The fixture
 * registers both and writes templates/Sign.xml before a test body runs, so tests can refer to that
 * template by name. A test then instantiates or parses some XML and reads the resulting
 * components, rectangles or reasons.
 */
#include "harness/SteppedEngine.h"
#include "platform/assets/Assets.h"
#include "platform/scene/ComponentRegistry.h"

#include <gmock/gmock.h>

using namespace Platform;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Cross follows Calm and so is 2, the number that Fancy passes as mood="2"; 7 belongs to no member
// and is refused.
NAMED_ENUM(Mood, Calm = 1, Cross);

struct Sign : Component {
    struct Line {
        static void Describe(Fields<Line>& fields) { fields.Require("text", &Line::text); }
        std::string text;
    };

    static void Describe(Fields<Sign>& fields)
    {
        fields.Add("label", &Sign::label);
        fields.Add("mood", &Sign::mood);
        fields.Add("posts", &Sign::posts);
        fields.Add("Line", &Sign::lines);
        fields.Add("spare", &Sign::spare);
    }

    std::string label = "blank";
    Mood mood = Mood::Calm;
    std::vector<Ref<GameObject>> posts;
    std::vector<Line> lines;
    TemplateOf<Sign> spare;
};

/// Notes the order in which its fields are read.
struct Ledger : Component {
    static void Describe(Fields<Ledger>& fields)
    {
        // Both shorthands append to one string, so its text shows which ran first: "a" from
        // opening and "z" from closing give "az", although the XML writes closing first.
        fields.Shorthand<std::string>("opening", [](Ledger& ledger, std::string text) { ledger.entries += text; });
        fields.Add("Line", &Ledger::lines);
        fields.Shorthand<std::string>("closing", [](Ledger& ledger, std::string text) { ledger.entries += text; });
        fields.Add("Total", &Ledger::totals);
    }

    std::string entries;
    std::vector<Sign::Line> lines;
    std::vector<Sign::Line> totals;
};

struct TemplateTest : testing::Test {
    TemplateTest()
    {
        ComponentRegistry::Add<Sign, Ledger>();
        // An attribute value with $ takes the parameter of that name. The slot names the child
        // that receives objects nested in a use of the template, which is how Lamp, written
        // directly under Fancy, ends up in Board.
        game.WriteAsset("templates/Sign.xml", R"(
            <Object size="100 40" slot="Board">
              <Params label="" mood="Calm"/>
              <Sign label="$label" mood="$mood" posts="Post"/>
              <Object name="Board"><Object name="Post" position="1 2"/></Object>
            </Object>)");
    }

    Harness::SteppedEngine game;
};

TEST_F(TemplateTest, BuildsOnOtherTemplates)
{
    // Fancy's <Sign> adds to the Sign that the template already made, and its two Lines show both
    // spellings, as content and as attribute. The Override reaches Post by its bare name though
    // Post lies inside Board.
    GameObject& road = game.Instantiate(R"(
        <Object name="Road">
          <Object name="Plain" use="Sign"/>
          <Object name="Fancy" use="Sign" label="Inn" mood="2" size="300 80">
            <Sign spare="Sign"><Line>Rooms</Line><Line text="Ale"/></Sign>
            <Override path="Post" position="5 6"/>
            <Object name="Lamp"/>
          </Object>
        </Object>)");
    const Sign& plain = *road.Find("Plain")->GetComponent<Sign>();
    const Sign& fancy = *road.Find("Fancy")->GetComponent<Sign>();

    EXPECT_EQ(plain.label, "blank");
    EXPECT_EQ(plain.posts[0]->Position(), Vector3(1, 2, 0));
    EXPECT_EQ(fancy.label, "Inn");
    EXPECT_EQ(fancy.mood, Mood::Cross);
    EXPECT_EQ(fancy.Object().Size(), Vector2(300, 80));
    EXPECT_EQ(fancy.posts[0]->Position(), Vector3(5, 6, 0));
    EXPECT_EQ(fancy.lines.at(0).text + fancy.lines.at(1).text, "RoomsAle");
    EXPECT_EQ(road.Find("Lamp")->Parent()->name, "Board");
    EXPECT_TRUE(fancy.spare.Instantiate());
}

TEST_F(TemplateTest, FieldsAreReadInTheOrderThatTheTypeListsThem)
{
    GameObject& book = game.Instantiate(R"(
        <Object>
          <Ledger closing="z" opening="a">
            <Total text="9"/><Line text="b"/><Total text="10"/><Line text="c"/>
          </Ledger>
        </Object>)");
    const Ledger& ledger = *book.GetComponent<Ledger>();
    EXPECT_EQ(ledger.entries, "az");
    EXPECT_EQ(ledger.lines.at(0).text + ledger.lines.at(1).text, "bc");
    EXPECT_EQ(ledger.totals.at(0).text + ledger.totals.at(1).text, "910");
}

TEST_F(TemplateTest, ErrorsNameTheFileTheLineAndTheReason)
{
    game.WriteAsset("templates/Loop.xml", R"(<Object use="Loop"/>)");
    const std::pair<const char*, const char*> cases[] = {
        {"<Sign colour='red'/>", "bad.xml:2: Sign has no field \"colour\""},
        {"<Sign mood='Glad'/>", "bad.xml:2: mood: \"Glad\" is not a member of Mood"},
        {"<Sign><Line/></Sign>", "bad.xml:2: Line needs \"text\""},
        {"<Sign spare='../../secret'/>", "not a path inside the asset folder"},
        {"<Signpost/>", "bad.xml:2: there is no component \"Signpost\""},
        {"<Object use='Gone'/>", "bad.xml:2: templates/Gone.xml: no such asset"},
        {"<Object use='Sign' mood='7'/>", "bad.xml:2: mood"},
        {"<Object use='Loop'/>", "in a circle"},
        {"<Object size='1 nan'/>", "bad.xml:2: size"},
        {"<Object", "bad.xml:3:"},
    };
    for (const auto& [body, reason] : cases)
        EXPECT_THAT(Template::Parse(fmt::format("<Object>\n{}\n</Object>", body), "bad.xml").Reason(),
                    HasSubstr(reason));

    // A reference to a name that no object has does not fail the parse; FindBrokenLinks reports it
    // afterwards.
    const auto dangling = Template::Parse("<Object>\n<Sign posts='Nowhere'/></Object>", "bad.xml");
    EXPECT_EQ((*dangling)->FindBrokenLinks().at(0).reason, "bad.xml:2: there is no GameObject named \"Nowhere\"");
}

TEST_F(TemplateTest, KeyedLoadsReportOnceUnlessCancelled)
{
    game.WriteAsset("catalog.xml", R"(<Catalog><Group prefix="Prop" folder="templates"/></Catalog>)");
    std::vector<std::string> reports;
    const auto load = [&](const char* key) {
        return Assets::LoadUntypedByKeyAsync(AssetTypeOf<Template>(), key, [&](const auto& loaded) {
            reports.push_back(loaded ? "loaded" : loaded.Reason());
        });
    };
    load("Prop_Sign");
    // Disposed before the next step, this load never reports, so four loads leave three reports.
    load("Prop_Sign").Dispose();
    load("Prop_../catalog");
    load("Other_Sign");
    EXPECT_TRUE(reports.empty());
    game.Step(2);
    EXPECT_THAT(reports, ElementsAre("loaded", HasSubstr("not a path inside"), HasSubstr("no group")));
}

TEST_F(TemplateTest, AnchoredRectanglesFollowTheirParent)
{
    GameObject& panel = game.Instantiate(R"(
        <Object size="600 400">
          <Object name="Body" anchor="stretch" margin="10 20 30 40"/>
          <Object name="Corner" anchor="top-right" size="50 60" position="-8 -8"/>
        </Object>)");
    const auto bounds = [&](const char* name) {
        const GameObject& object = *panel.Find(name);
        return Rect{object.TransformPoint({object.GetRect().min, 0}), object.TransformPoint({object.GetRect().max, 0})};
    };
    // The parent spans -300 to 300 and -200 to 200. Margins go left, top, right, bottom: -300+10,
    // -200+40, 300-30 and 200-20.
    EXPECT_EQ(bounds("Body"), (Rect{{-290, -160}, {270, 180}}));
    panel.SetSizeDelta({200, 200});
    EXPECT_EQ(bounds("Body"), (Rect{{-90, -60}, {70, 80}}));
    // The shrunken parent's top right is (100, 100). Moved by -8 it gives Corner's own top right,
    // 92, and the size of 50 by 60 leads back to 42 and 32.
    EXPECT_EQ(bounds("Corner"), (Rect{{42, 32}, {92, 92}}));
}

TEST_F(TemplateTest, SpaceIsLeftHandedAndReparentingCanKeepTheWorldPlacement)
{
    GameObject& turned = game.Instantiate(R"(<Object position="1 0 0" rotation="0 90 0" scale="2"/>)");
    EXPECT_LT(glm::distance(turned.Forward(), worldRight), 1e-5f);
    EXPECT_LT(glm::distance(ToEuler(FromEuler({20, 250, 40})), Vector3(20, 250, 40)), 1e-2f);

    GameObject& object = game.Instantiate(R"(<Object position="3 4 5"/>)");
    // Looking straight down makes forward parallel to the world's up axis, so up cannot settle the
    // roll.
    object.LookAt({3, 0, 5});
    object.SetParent(turned, true);
    EXPECT_LT(glm::distance(object.Position(), Vector3(3, 4, 5)), 1e-5f);
    EXPECT_LT(glm::distance(object.Forward(), -worldUp), 1e-5f);
    // The new parent has scale 2, so keeping a world scale of 1 takes a local scale of 0.5.
    EXPECT_EQ(object.LossyScale(), Vector3(1));
}

} // namespace
