/*
 * Checks calendar ticks, link filtering, job shutdown and text helpers, each in a test of its own.
 */
#include "harness/SteppedEngine.h"
#include "platform/base/Strings.h"
#include "platform/system/Device.h"
#include "platform/system/Jobs.h"

#include <gmock/gmock.h>

using namespace Platform;

namespace {

TEST(ClockTest, TicksCountFromTheYearOne)
{
    EXPECT_EQ(DateTime{}.ToTicks(), 0);
    EXPECT_EQ((DateTime{2000, 1, 1}.ToTicks()), 630'822'816'000'000'000);
    // Adding 61 seconds to 23:59:59 crosses midnight into the leap day and lands on 00:01.
    const DateTime leap = DateTime::FromTicks(DateTime{2024, 2, 28, 23, 59, 59}.ToTicks() + 61 * ticksPerSecond);
    EXPECT_EQ(std::tuple(leap.month, leap.day, leap.hour, leap.minute), std::tuple(2, 29, 0, 1));
    EXPECT_EQ(DateTime::FromTicks(std::numeric_limits<Ticks>::max()).year, 9999);
}

TEST(DeviceTest, OnlyWebAddressesAreOpened)
{
    Harness::SteppedEngine game;
    EXPECT_TRUE(Device::Current().OpenLink("https://example.com/a?b=c"));
    for (const char* url : {"", "file:///etc/passwd", "--help", "javascript:x", "http://a b"})
        EXPECT_FALSE(Device::Current().OpenLink(url)) << url;
}

TEST(JobsTest, ShuttingDownWaitsForFileJobsAndTheirFollowUps)
{
    // Declared outside the engine's block, because the jobs may still write to it while the engine
    // shuts down. The follow-up queues a second file job, hence 2.
    int written = 0;
    {
        Harness::SteppedEngine game;
        const auto write = [&written] { ++written; };
        Jobs::Run(Jobs::Lane::Files, write, [write] { Jobs::Run(Jobs::Lane::Files, write, {}); });
    }
    EXPECT_EQ(written, 2);
}

TEST(StringsTest, PlaceholdersAreFilledLiterally)
{
    // The inserted "{1}" is not filled again, and placeholders without a value stay as they are.
    EXPECT_EQ(FillPlaceholders("{1}の{0} {2} {x} {", {"{1}", "灯"}), "灯の{1} {2} {x} {");
    // The invalid byte counts as one code point, the fourth.
    EXPECT_EQ(LeadingCodePoints("灯りa\xFFz", 4), "灯りa\xFF");
}

} // namespace
