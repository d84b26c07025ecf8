/*
 * Round-trips a described struct through JSON and checks defaults, clamping and refusals. Sample
 * lists its fields in Describe, and both ToJson and FromJson work from that list.
 */
#include "platform/storage/JsonFields.h"

#include <gmock/gmock.h>

namespace Platform {
namespace {

struct Sample {
    int count = 7;
    int64_t ticks = 0;
    float volume = 0;
    std::string text;
    std::vector<int> list;

    bool operator==(const Sample&) const = default;
    static void Describe(JsonFields<Sample>& fields)
    {
        fields.Add("count", &Sample::count);
        fields.Add("ticks", &Sample::ticks);
        fields.AddWithin("volume", &Sample::volume, 0, 1);
        fields.Add("text", &Sample::text);
        fields.Add("list", &Sample::list);
    }
};

TEST(JsonTest, ValuesSurviveARoundTripExactly)
{
    // The ticks lie beyond 2^53, where a double would lose the final 1.
    const Sample sample{-3, 640'000'000'000'000'001, 0.1f, "灯\"\\\n", {1, 2}};
    const std::string text = ToJson(sample);
    EXPECT_EQ(text, R"({"count":-3,"ticks":640000000000000001,"volume":0.1,"text":"灯\"\\\u000a","list":[1,2]})");
    EXPECT_EQ(*FromJson<Sample>(text), sample);
}

TEST(JsonTest, MissingFieldsKeepTheirDefaultsAndNumbersAreBroughtIntoRange)
{
    EXPECT_EQ(*FromJson<Sample>(R"({"unknown":[{}]})"), Sample{});
    // Wrapping would turn 4294967297, which is 2^32 + 1, into 1, and 2^64 - 1 into -1. Both go to
    // the largest value instead.
    EXPECT_EQ(*FromJson<Sample>(R"({"count":4294967297,"ticks":18446744073709551615,"volume":1e300})"),
              (Sample{INT32_MAX, INT64_MAX, 1}));
    EXPECT_EQ(FromJson<Sample>(R"({"volume":1})")->volume, 1);
}

TEST(JsonTest, BadTextIsRefusedWithAReason)
{
    // Nesting this deep must be refused with a reason instead of exhausting the stack.
    const size_t deep = 200'000;
    const std::pair<std::string, std::string> cases[] = {
        {R"({"count":1)", "not JSON"},
        {"{\"text\":\"\xFF\"}", "not JSON"},
        {"[]", "expected an object"},
        {R"({"count":1.5})", "count: expected a whole number"},
        {R"({"text":null})", "text: expected a text"},
        {R"({"list":[1,"2"]})", "list: entry 2: expected a whole number"},
        {std::string(deep, '[') + std::string(deep, ']'), "deep"},
        {"{}" + std::string(JsonValue::maxTextSize, ' '), "longer"},
    };
    for (const auto& [text, reason] : cases)
        EXPECT_THAT(FromJson<Sample>(text).Reason(), testing::HasSubstr(reason)) << text.substr(0, 30);
}

} // namespace
} // namespace Platform
