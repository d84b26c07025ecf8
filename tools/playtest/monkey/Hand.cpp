/*
 * Turns random numbers into touches, wheel turns and typing. Fidget picks a control or a bare
 * spot, types if it is a text field and otherwise makes a gesture, then waits a random number of
 * frames. PickControl weighs the controls by how seldom their turn has come, and turnCounts
 * carries that memory from call to call. Input is only fed in here; it takes effect as the game
 * steps, which also runs the checks of AuditedGame.
 */
#include "playtest/monkey/Hand.h"

#include "core/state/GameManager.h"
#include "platform/graphics/Camera.h"
#include "platform/input/Input.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TextField.h"
#include "platform/ui/Ui.h"

namespace Playtest {

using namespace Platform;

namespace {

enum class Gesture { Tap, DoubleTap, Hold, Drag, TwoFingers, Wheel };

template <class T>
struct Weighted {
    T value;
    float weight;
};

// The weights add up to 100, so each reads as a percentage.
constexpr std::array<Weighted<Gesture>, 6> gestures{{{Gesture::Tap, 66},
                                                     {Gesture::DoubleTap, 12},
                                                     {Gesture::Hold, 8},
                                                     {Gesture::Drag, 5},
                                                     {Gesture::TwoFingers, 8},
                                                     {Gesture::Wheel, 1}}};
// A list is mostly scrolled, in nine gestures of ten, because a tap on the list itself does little
// to reveal further rows.
constexpr std::array<Weighted<Gesture>, 3> listGestures{{{Gesture::Drag, 6}, {Gesture::Wheel, 3}, {Gesture::Tap, 1}}};
/// The most frames to wait after a gesture. The short pauses catch whatever is still opening or closing.
constexpr std::array<Weighted<int>, 3> pauses{{{3, 3}, {20, 5}, {50, 2}}};

/// Controls that are touched more often than their turn, or that mostly miss it, by the end of their path. Without this
/// the monkey would leave most screens before it had done anything there, see no video out and finish hardly a battle.
constexpr auto leanings = std::to_array<Weighted<std::string_view>>({
    {"/ToQuest", 8},
    {"/AreaRow", 6},
    {"/QuestRow", 6},
    {"/Sortie", 3},
    {"/ToGacha", 4},
    {"/GachaButton/Face", 4},
    {"/ToExchange", 2},
    {"/Menu", 3},
    {"/Close", 0.5f},
    {"/Back", 0.4f},
    {"/ToHome", 0.4f},
    {"/Help", 0.2f},
    {"/OutsideTapArea", 0.2f},
    {"/Footer/Buttons/Enhance", 0.05f},
    {"/Footer/Buttons/Deck", 0.05f},
    {"/Auto", 0.05f},
    {"/AdClose", 0.03f},
    {"/Retreat", 0.01f},
});
/// The share of gestures that aim at no control.
constexpr float strayShare = 0.05f;

// Among them are a relative path, text beyond ASCII, markup with a format specifier, and bytes
// that are not valid UTF-8.
constexpr auto junkTexts =
    std::to_array<std::string_view>({"0", "abcDEF123456", "../../x", "あいう🔥", "<b>{}%s", "\xFF\xC3"});
constexpr float longestDrag = 500;
constexpr int longestDragFrames = 15;
constexpr int longestHoldFrames = 70;
constexpr int longestGapFrames = 6;
constexpr float mostNotches = 10;

// The options must not be empty, and the result refers into them, so they must outlive its use.
template <class Options>
const auto& Pick(RandomSource& random, const Options& options)
{
    float total = 0;
    for (const auto& option : options)
        total += option.weight;
    float rest = random.Range(0.0f, total);
    // Subtracts weights in order until the rest falls below zero. With weights 6, 3 and 1 and a
    // rest of 7, the first leaves 1 and the second goes negative, so the second is picked. If
    // rounding or a draw of the full total leaves none, the last option stands in.
    const auto picked = std::ranges::find_if(options, [&](const auto& option) { return (rest -= option.weight) < 0; });
    return (picked == options.end() ? options.back() : *picked).value;
}

float LeaningTo(std::string_view path)
{
    // The first entry whose text ends the path wins; a path without an entry has the neutral
    // leaning 1.
    const auto leaning = std::ranges::find_if(leanings, [&](const auto& entry) { return path.ends_with(entry.value); });
    return leaning == leanings.end() ? 1 : leaning->weight;
}

} // namespace

void Hand::Fidget()
{
    // The pair is replaced only when a player has a fixed one, so it survives into a new save that
    // has none and can be typed there to restore the backup.
    if (const auto& player = CommonLibrary::GameManager::Instance().PlayerInfo();
        player.IsBackupUserCodeAndPasswordFixed())
        secrets = {{"UserCode", player.backupUserCode}, {"Password", player.backupPassword}};

    // Without a control in reach, the gesture falls back to a random spot, whose target has no
    // object.
    const std::optional<Target> control = random.Value() < strayShare ? std::nullopt : PickControl();
    const Target target = control ? *control : PickSpot();
    if (target.object && target.object->GetComponent<TextField>())
        TypeInto(target);
    else
        Touch(target);
    game.Step(random.Range(0, Pick(random, pauses)));
}

// Taps without counting a turn or adding a pause, unlike Fidget.
bool Hand::TryTap(std::string_view path)
{
    const Result<Vector2> point = game.driver.Reach(path);
    if (!point)
        return false;
    game.Note(fmt::format("tap {}", path));
    Stroke(*point, Vector2(0), 0);
    return true;
}

std::optional<Hand::Target> Hand::PickControl()
{
    std::vector<Target> targets = Candidates();
    // The rows of a list have one path, and share most of one weight.
    std::map<std::string_view, float> namesakes;
    // The keys view the names inside targets, and the options below point to its elements, so
    // targets must not change until the pick is made.
    for (const Target& target : targets)
        ++namesakes[target.name];
    std::vector<Weighted<const Target*>> options;
    for (const Target& target : targets) {
        // After three turns a control weighs a quarter of a fresh one. Dividing by the root of the
        // namesakes gives four equal rows a joint weight of 2 rather than 4. Leanings below 1 are
        // raised to 1 here, because they take effect only after the pick.
        const float freshness = 1 / static_cast<float>(1 + turnCounts[target.name]);
        options.push_back(
            {&target, freshness * std::max(LeaningTo(target.name), 1.0f) / std::sqrt(namesakes[target.name])});
    }

    // Hit tests are dear, so only the one whose turn it is gets one.
    while (!options.empty()) {
        const Target* picked = Pick(random, options);
        // The option goes whether or not it is used, so the loop ends.
        std::erase_if(options, [&](const auto& option) { return option.value == picked; });
        // The home bonus has no Control, so it passes when the hit test finds no control over it
        // either.
        if (Ui::HitTest(picked->point).control != picked->object->GetComponent<Control>())
            continue;
        // The turn counts even if the control is then passed over. Otherwise a shunned control
        // would stay fresh and be picked again and again. "/Close", with 0.5, is used in about
        // half of its turns.
        ++turnCounts[picked->name];
        if (random.Value() < LeaningTo(picked->name))
            return *picked;
    }
    return std::nullopt;
}

/// A point on each control that is switched on, covered or not, and the home bonus, which is no control.
std::vector<Hand::Target> Hand::Candidates()
{
    std::vector<Target> targets;
    const auto add = [&](GameObject& object, Vector2 point) {
        if (Screen::Current().Area().Contains(point))
            targets.push_back({object.Path(), point, object});
    };
    for (GameObject* object : Scenes::Root().Descendants()) {
        if (!object->IsActiveInHierarchy())
            continue;
        if (const Control* control = object->GetComponent<Control>(); control && control->IsInteractable()) {
            const Rect area = Ui::ScreenRect(*object);
            // The point keeps away from the edges but varies, so repeated touches do not land on
            // the same pixel.
            add(*object, area.min + area.Size() * Vector2{random.Range(0.2f, 0.8f), random.Range(0.1f, 0.9f)});
        } else if (object->tag == "Reward" && Camera::Main()) {
            add(*object, Camera::Main()->WorldToScreenPoint(object->Position()));
        }
    }
    return targets;
}

Hand::Target Hand::PickSpot()
{
    const Vector2 point = Vector2(Screen::Current().size) * Vector2{random.Value(), random.Value()};
    // The name is only the coordinates, which lets the journal tell where the touch fell.
    return {fmt::format("{:.0f} {:.0f}", point.x, point.y), point};
}

void Hand::Touch(const Target& target)
{
    const auto note = [&](std::string_view verb) { game.Note(fmt::format("{} {}", verb, target.name)); };
    const bool isList = target.object && target.object->GetComponent<ScrollView>();
    switch (isList ? Pick(random, listGestures) : Pick(random, gestures)) {
    case Gesture::Tap: note("tap"); return Stroke(target.point, Vector2(0), 0);
    case Gesture::DoubleTap:
        note("double-tap");
        Stroke(target.point, Vector2(0), 0);
        game.Step(random.Range(0, longestGapFrames));
        return Stroke(target.point, Vector2(0), 0);
    case Gesture::Hold: note("hold"); return Stroke(target.point, Vector2(0), random.Range(1, longestHoldFrames));
    case Gesture::Drag: {
        note("drag");
        // Dropping the third coordinate of a point in the unit sphere leaves any direction and a
        // length of at most 500.
        const Vector2 by = Vector2(random.InsideUnitSphere()) * longestDrag;
        return Stroke(target.point, by, random.Range(1, longestDragFrames));
    }
    // The second control has its turn counted too; if none can be picked, both taps go to the same
    // target.
    case Gesture::TwoFingers: return TapBoth(target, PickControl().value_or(target));
    case Gesture::Wheel:
        note("wheel");
        Input::FeedPointer(target.point);
        Input::FeedWheel(random.Range(-mostNotches, mostNotches));
        return game.Step();
    }
}

// Takes frames + 2 steps, because each phase gets a frame of its own. With four frames and a
// distance of 100, the finger passes 25, 50, 75 and 100. With zero frames the loop is skipped, and
// so is its division.
void Hand::Stroke(Vector2 from, Vector2 by, int frames)
{
    Input::FeedTouch(0, TouchPhase::Began, from);
    game.Step();
    for (int frame = 1; frame <= frames; ++frame) {
        Input::FeedTouch(0, TouchPhase::Moved, from + by * static_cast<float>(frame) / static_cast<float>(frames));
        game.Step();
    }
    Input::FeedTouch(0, TouchPhase::Ended, from + by);
    game.Step();
}

/// Two fingers together, or one straight after the other: the way to set two things going that exclude each other.
void Hand::TapBoth(const Target& first, const Target& second)
{
    const bool isTogether = random.Range(0, 3) == 0;
    game.Note(fmt::format("tap {}", first.name));
    game.Note(fmt::format("{} {}", isTogether ? "and with another finger" : "and at once", second.name));
    if (isTogether)
        Input::FeedTouch(1, TouchPhase::Began, second.point);
    Stroke(first.point, Vector2(0), 0);
    if (isTogether)
        Input::FeedTouch(1, TouchPhase::Ended, second.point);
    else
        Stroke(second.point, Vector2(0), 0);
}

void Hand::TypeInto(const Target& field)
{
    const auto secret = secrets.find(field.object->name);
    // A known field gets the real code or password about four times in five, since junk alone
    // would hardly ever complete a restore.
    const bool isHonest = secret != secrets.end() && random.Range(0, 5) > 0;
    const std::string text(isHonest ? secret->second
                                    : junkTexts[static_cast<size_t>(random.Range(0, std::ssize(junkTexts)))]);
    game.Note(fmt::format("type {} {}", field.name, text));
    // The length is read before the tap; then one backspace per frame removes that many characters
    // before the new text goes in.
    const size_t oldLength = field.object->GetComponent<TextField>()->GetText().size();
    Stroke(field.point, Vector2(0), 0);
    for (size_t i = 0; i < oldLength; ++i) {
        Input::FeedKey(Key::Backspace, true);
        Input::FeedKey(Key::Backspace, false);
        game.Step();
    }
    Input::FeedText(text);
    game.Step();
}

} // namespace Playtest
