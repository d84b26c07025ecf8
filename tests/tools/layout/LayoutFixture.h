#pragma once

#include "driver/LayoutCheck.h"
#include "platform/ui/Sprite.h"
#include "support/UiFixture.h"

#include <gmock/gmock.h>

namespace Harness::LayoutCheck {

/// Layers of a picture: a canvas of that order for each.
using Layers = std::vector<std::pair<int, std::string_view>>;
using Faults = std::vector<std::pair<Fault, std::string>>;

/// The objects of one canvas, and the faults that they should show.
struct Case {
    std::string_view what;
    std::string xml;
    Faults faults;
};

/// Each object is a label of 26 units, in a rectangle of its own, on a canvas.
constexpr std::string_view cleanLayout = R"(
<Object name="Name" position="0 200" size="400 40"><Text text="灯の番人" fontSize="26"/></Object>
<Object name="Level" position="0 140" size="400 40"><Text text="Lv.12" fontSize="26"/></Object>
<Object name="Story" position="0 0" size="400 120">
  <Text text="消えた灯をともしに、森の奥へ行こう。" fontSize="26" wrap="true"/>
</Object>)";

constexpr std::string_view label =
    R"(<Object name="Label" size="300 40"><Text text="灯の番人" fontSize="26"/></Object>)";
constexpr std::string_view lowerLabel =
    R"(<Object name="Lower" size="300 40"><Text text="ガチャ" fontSize="26"/></Object>)";
constexpr std::string_view upperLabel =
    R"(<Object name="Upper" position="10 4" size="300 40"><Text text="読み込み中" fontSize="26"/></Object>)";
constexpr std::string_view veil =
    R"(<Object name="Veil" size="6000 6000"><Image sprite="ui/White" color="#080A1CB8"/></Object>)";

class LayoutChecks : public Platform::UiFixture {
protected:
    LayoutChecks()
    {
        Platform::Sprite::KeepMapsForChecks(true);
        LookForEveryKind(true);
    }

    /// The faults, each with the name of the object at fault, once the layers are shown.
    Faults FaultsOf(const Layers& layers)
    {
        std::vector<Platform::Ref<Platform::GameObject>> canvases;
        for (const auto& [order, xml] : layers)
            canvases.emplace_back(Show(xml, order));
        Faults faults = FaultsNow();
        for (const Platform::Ref<Platform::GameObject>& canvas : canvases)
            canvas->Destroy();
        Step();
        return faults;
    }

    /// The faults of what is shown now, each with the name of the object at fault.
    Faults FaultsNow() const
    {
        Faults faults;
        for (const Finding& finding : Inspect()) {
            if (!kinds.empty() && std::ranges::count(kinds, finding.fault) == 0)
                continue;
            faults.emplace_back(finding.fault, finding.path.substr(finding.path.rfind('/') + 1));
            EXPECT_THAT(finding.measure, testing::ContainsRegex("[0-9]+(x[0-9]+)? units")) << Describe(finding);
        }
        return faults;
    }

    void ExpectFaults(std::span<const Case> cases)
    {
        for (const auto& [what, xml, faults] : cases)
            EXPECT_EQ(FaultsOf({{0, xml}}), faults) << what;
    }

    /// The kinds of finding that a test looks at, each in the file of its own; all of them when empty, since a
    /// fixture made to show one kind may well show another.
    std::vector<Fault> kinds;
};

} // namespace Harness::LayoutCheck
