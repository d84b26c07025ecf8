/*
 * Checks that two different texts in one place are reported as Fault::Overlap, naming the upper
 * one, whether they share a canvas or not. A veil between them only dims the lower text and does
 * not excuse the overlap, even when it has a canvas to itself.
 */
#include "tools/layout/LayoutFixture.h"

namespace Harness::LayoutCheck {
namespace {

TEST_F(LayoutChecks, FindTextsOverEachOther)
{
    kinds = {Fault::Overlap};
    EXPECT_EQ(FaultsOf({{0, cleanLayout}}), Faults{}) << "labels apart";
    EXPECT_EQ(FaultsOf({{0, fmt::format("{}{}", lowerLabel, upperLabel)}}), Faults({{Fault::Overlap, "Upper"}}))
        << "two labels of different objects in one place";
    EXPECT_EQ(FaultsOf({{0, lowerLabel}, {300, fmt::format("{}{}", veil, upperLabel)}}),
              Faults({{Fault::Overlap, "Upper"}}))
        << "a popup's text on its veil alone, over a text that can still be read";
    EXPECT_EQ(FaultsOf({{0, lowerLabel}, {300, veil}, {400, upperLabel}}), Faults({{Fault::Overlap, "Upper"}}))
        << "a mark over a screen that another layer dims";
}

} // namespace
} // namespace Harness::LayoutCheck
