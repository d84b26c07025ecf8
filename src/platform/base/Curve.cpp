/*
 * Reads keyed curves from text and samples them. Parsing refuses keys that go back in time,
 * because sampling finds its place by binary search, and each key's ease shapes the way from the
 * key before it.
 */
#include "platform/base/Curve.h"

#include "platform/base/Strings.h"
#include "platform/data/Values.h"

#include <cctype>

namespace Platform {
namespace {

Status ParseKeyValue(std::vector<std::string_view> words, Curve::Key& key, int& width)
{
    // A last word that begins with a letter is the ease, but a lone word is always taken as the
    // value.
    if (words.size() > 1 && std::isalpha(static_cast<unsigned char>(words.back().front()))) {
        if (auto status = ParseValue(words.back(), key.ease); !status)
            return status;
        words.pop_back();
    }
    if (words.size() == 1 && words[0].starts_with('#')) {
        Color color;
        auto status = ParseValue(words[0], color);
        key.value = color.ToVector();
        width = 4;
        return status;
    }
    if (words.empty() || words.size() > 4)
        return Fail("a key takes one to four numbers");
    const int count = static_cast<int>(words.size());
    for (int i = 0; i < count; ++i) {
        if (auto status = ParseValue(words[i], key.value[i]); !status)
            return status;
    }
    // A lone number fills all four places; with two or three numbers the remaining places stay
    // zero.
    if (count == 1)
        key.value = Vector4(key.value.x);
    width = std::max(width, count);
    return {};
}

} // namespace

float Eased(Ease ease, float t)
{
    constexpr float overshoot = 1.70158f;
    t = Clamp01(t);
    switch (ease) {
    case Ease::In: return t * t;
    case Ease::Out: return t * (2 - t);
    case Ease::InOut: return t * t * (3 - 2 * t);
    // Starts at 0 and ends at 1 but passes 1 in between: 0.5 gives about 1.088.
    case Ease::Back: return 1 + (t - 1) * (t - 1) * ((overshoot + 1) * (t - 1) + overshoot);
    case Ease::Step: return t < 1 ? 0 : 1;
    default: return t;
    }
}

Result<Curve> Curve::Parse(std::string_view text)
{
    Curve curve{.width = 1};
    for (const std::string_view entry : Split(text, ';')) {
        if (Trim(entry).empty())
            continue;
        const auto sides = Split(entry, ':');
        Key key;
        if (sides.size() > 2 || (sides.size() == 2 && !ParseValue(Trim(sides[0]), key.time)))
            return Fail("\"{}\" is not a key such as \"0.5: 1 Out\"", Trim(entry));
        if (auto status = ParseKeyValue(SplitWords(sides.back()), key, curve.width); !status)
            return status.Error();
        // Equal times are allowed and make a jump, since from that time on sampling takes the
        // later entry.
        if (key.time < curve.Duration())
            return Fail("the key \"{}\" is earlier than the one before it", Trim(entry));
        curve.keys.push_back(key);
    }
    return curve;
}

Vector4 Curve::Sample(float time) const
{
    if (keys.empty())
        return Vector4(0);
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin())
        return next->value;
    const Key& previous = *(next - 1);
    if (next == keys.end())
        return previous.value;
    // Here the time is at or after the previous key and before the next, so their span is never
    // zero. With "0: 0.8; 0.2: 1 Back", time 0.1 is halfway, is eased to about 1.088 and gives
    // about 1.018.
    return glm::mix(previous.value, next->value, Eased(next->ease, InverseLerp(previous.time, next->time, time)));
}

} // namespace Platform
