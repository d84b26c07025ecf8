/*
 * Holds the game's formulas and small text, random, curve and orbit helpers to exact results. Much
 * of it guards number handling: rounding in single precision, saturation at the limits of int, and
 * clamped or malformed input. The cases are independent of one another, and an engine is created
 * just where a clock or a scene object is needed.
 */
#include "core/define/Define.h"

#include "core/define/MathfUtils.h"
#include "core/define/RandomUtils.h"
#include "core/define/TextExtensions.h"
#include "core/define/TransformUtilsEx.h"
#include "harness/SteppedEngine.h"
#include "platform/scene/GameObject.h"

#include <gmock/gmock.h>

namespace CommonLibrary {
namespace {

using namespace Define;

TEST(DefineTest, FormulasRoundInSinglePrecision)
{
    // Rates are in thousandths. As a float, 1.3 lies slightly below its true value, so 90 times it
    // comes to just under 117 and is cut to 116, whereas 100 times it rounds to exactly 130.
    // Working in double or in integers would change such results.
    EXPECT_EQ(GetMultipliedValue(90, 1300), 116);
    EXPECT_EQ(GetMultipliedValue(100, 1300), 130);
    // The exact result is -3.5, and -4 shows rounding down and not towards zero.
    EXPECT_EQ(GetMultipliedValue(-7, 500), -4);
    EXPECT_EQ(CalculateParameter(100, 10, 50, 1), 800);
    EXPECT_EQ(CalculateParameter(100, 10, 100, 5), 5478);
    // A fused multiply-add gives one less.
    EXPECT_EQ(CalculateParameter(616, 733, 4, 5), 16385);

    EXPECT_EQ(CalculateLvupEachItemConsumeQuantity(1, 0), 51);
    EXPECT_EQ(CalculateLvupEachItemConsumeQuantity(50, 0), 1487);
    EXPECT_EQ(CalculateLvupEachItemConsumeQuantity(1, 1), 65);
    EXPECT_EQ(CalculateLvupCommonItemConsumeQuantity(10), 61);
    EXPECT_EQ(CalculateLvupCommonItemConsumeQuantity(99), 158);
    EXPECT_EQ(CalculateReviveEachItemConsumeQuantity(-1), 0);
    EXPECT_EQ(CalculateReviveEachItemConsumeQuantity(5), 1000);
    EXPECT_EQ(CalculateReviveCommonItemConsumeQuantity(5), 2875);
    EXPECT_EQ(CalculateSorceryItemConsumeQuantity(998), 19980);
}

TEST(DefineTest, FormulasSaturate)
{
    // Doubling either limit would overflow, so the result stays at the limit with its sign kept.
    EXPECT_EQ(GetMultipliedValue(INT32_MAX, 2000), INT32_MAX);
    EXPECT_EQ(GetMultipliedValue(INT32_MIN, 2000), INT32_MIN);
    EXPECT_EQ(CalculateParameter(1, INT32_MAX, 100, 5), INT32_MAX);
    EXPECT_EQ(CalculateLvupEachItemConsumeQuantity(10'000, 0), INT32_MAX);
}

TEST(DefineTest, RollsSucceedAtTheirRateAndFollowTheClockSeed)
{
    const Harness::SteppedEngine engine;
    const auto successes = [](int rate) {
        // Seeding inside the helper starts each count from a new sequence. No frame is stepped
        // between calls, so two counts at the same rate must agree exactly.
        InitRandomSeed();
        return std::ranges::count_if(std::views::iota(0, 20'000), [rate](int) { return JudgeRandom(rate); });
    };
    EXPECT_EQ(successes(0), 0);
    EXPECT_EQ(successes(1000), 20'000);
    // A rate of 300 in a thousand gives 6000 hits on average with a deviation of about 65, so the
    // margin of 300 is wide enough for chance.
    EXPECT_NEAR(successes(300), 6000, 300);
    EXPECT_EQ(successes(300), successes(300));
}

TEST(DefineTest, LargeCountsAreShownInTenThousands)
{
    // Negative numbers and those below 10000 stay as they are. Above that, 10050 is 1.005 and
    // rounds to 1.01, 123456 keeps one decimal, and 99999 rounds up to 10 without trailing zeros.
    // The last case is cut to 9999, where rounding would have given 10000.
    const std::pair<int, std::string> cases[] = {
        {-20000, "-20000"}, {9999, "9999"},     {10000, "1万"},      {10050, "1.01万"},    {12345, "1.23万"},
        {99999, "10万"},    {123456, "12.3万"}, {9999999, "1000万"}, {99999999, "9999万"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(IntExtensions::ToTTString(value), text);
}

TEST(DefineTest, ToIntFallsBackOnAnythingButANumber)
{
    // Blanks around the number and a single sign are accepted. The last text is one more than the
    // largest int, so it falls back to 9 like the malformed ones.
    const std::pair<std::string, int> cases[] = {{" -12 ", -12}, {"+3", 3}, {"", 9},
                                                 {"+-3", 9},     {"1x", 9}, {"2147483648", 9}};
    for (const auto& [text, value] : cases)
        EXPECT_EQ(StringExtensions::ToInt(text, 9), value) << text;
}

TEST(DefineTest, PasswordsUseTheGivenCharacters)
{
    // The pattern demands both letters next to each other somewhere, so a generator that kept
    // repeating one character would fail.
    EXPECT_THAT(RandomUtils::GenerateRandomPassword(200, "ab"), testing::MatchesRegex("[ab]*(ab|ba)[ab]*"));
    // An empty set of characters stands for digits and letters, and a negative length gives an
    // empty text.
    EXPECT_THAT(RandomUtils::GenerateRandomPassword(6, ""), testing::MatchesRegex("[0-9a-zA-Z]{6}"));
    EXPECT_EQ(RandomUtils::GenerateRandomPassword(-1, "ab"), "");
}

TEST(DefineTest, CurvesAndMapsClampTheirInput)
{
    using namespace MathfUtils;
    // Halfway along, three points weigh 1/4, 1/2 and 1/4, which gives (4, 4). Four points weigh
    // 1/8, 3/8, 3/8 and 1/8, which gives (3, 3, 1). A share of 1.5 is clamped to 1 and yields the
    // last point.
    EXPECT_EQ(GetBezierVector2From3Points({0, 0}, {4, 8}, {8, 0}, 0.5f), Vector2(4, 4));
    EXPECT_EQ(GetBezierVector2From3Points({0, 0}, {4, 8}, {8, 0}, 1.5f), Vector2(8, 0));
    EXPECT_EQ(GetBezierVector3From4Points({0, 0, 0}, {8, 0, 0}, {0, 8, 0}, {0, 0, 8}, 0.5f), Vector3(3, 3, 1));
    EXPECT_EQ(Map(15, 0, 10, 0, 100), 100);
    // The output range may run backwards: 4 is a quarter of the way from 2 to 10, and a quarter of
    // the way from 100 to 0 is 75.
    EXPECT_EQ(Map(4, 2, 10, 100, 0), 75);
}

TEST(DefineTest, AnOrbitTurnsTheWayAskedFor)
{
    const Harness::SteppedEngine engine;
    GameObject& pivot = GameObject::Create("Pivot");
    pivot.SetPosition({1, 0, 1});
    const Vector3 front{1, 5, 3};
    const Vector3 behind{1, 2, -2};

    const RotationValue counter = TransformUtilsEx::GetRotationValue(pivot, behind, front, false);
    // The fields are the heights 2 and 5, the distances 3 and 2 from the pivot, and the two
    // angles. The front lies at 90 degrees, but a full turn is added so that the angle grows from
    // 270 to 450.
    EXPECT_THAT(counter, testing::FieldsAre(2, 5, 3, 2, testing::FloatEq(glm::radians(270.0f)),
                                            testing::FloatEq(glm::radians(450.0f))));
    // Turning the other way, the angle has to fall, so the front is now the starting point at 450
    // degrees.
    const RotationValue clockwise = TransformUtilsEx::GetRotationValue(pivot, front, behind, true);
    EXPECT_FLOAT_EQ(clockwise.fromAngle, glm::radians(450.0f));
    EXPECT_FLOAT_EQ(clockwise.toAngle, glm::radians(270.0f));
}

} // namespace
} // namespace CommonLibrary
