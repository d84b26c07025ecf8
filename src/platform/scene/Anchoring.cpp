/*
 * Reads an anchor attribute by trying the preset names first, then two numbers, then four. A value
 * is written only on success, so a failed parse leaves it as it was.
 */
#include "platform/scene/Anchoring.h"

#include "platform/data/Values.h"

namespace Platform {
namespace {

// Each entry holds the left, bottom, right and top anchor as fractions of the parent, with y
// pointing up. "top-stretch" spans x from 0 to 1 at y = 1.
constexpr std::pair<std::string_view, Vector4> presets[] = {
    {"top-left", {0, 1, 0, 1}},           {"top", {0.5, 1, 0.5, 1}},
    {"top-right", {1, 1, 1, 1}},          {"left", {0, 0.5, 0, 0.5}},
    {"center", {0.5, 0.5, 0.5, 0.5}},     {"right", {1, 0.5, 1, 0.5}},
    {"bottom-left", {0, 0, 0, 0}},        {"bottom", {0.5, 0, 0.5, 0}},
    {"bottom-right", {1, 0, 1, 0}},       {"top-stretch", {0, 1, 1, 1}},
    {"middle-stretch", {0, 0.5, 1, 0.5}}, {"bottom-stretch", {0, 0, 1, 0}},
    {"left-stretch", {0, 0, 0, 1}},       {"center-stretch", {0.5, 0, 0.5, 1}},
    {"right-stretch", {1, 0, 1, 1}},      {"stretch", {0, 0, 1, 1}},
};

} // namespace

Status ParseValue(std::string_view text, Anchoring& value)
{
    for (const auto& [name, corners] : presets) {
        if (name == text) {
            value.anchors = {{corners.x, corners.y}, {corners.z, corners.w}};
            // A name also sets the pivot, so "top-left" gives (0, 1) and "top-stretch" gives (0.5,
            // 1). Numbers leave the pivot that `value` came with.
            value.pivot = value.anchors.Center();
            return {};
        }
    }
    if (Vector2 point; ParseValue(text, point))
        value.anchors = {point, point};
    else if (Vector4 corners; ParseValue(text, corners))
        value.anchors = {{corners.x, corners.y}, {corners.z, corners.w}};
    else
        return Fail("\"{}\" is not an anchor such as top-left, bottom-stretch or four numbers", text);
    return {};
}

} // namespace Platform
