/*
 * Finds objects by path, finds the point where a touch works a control, and reads or walks what is
 * drawn. Match starts at the scene root and narrows its matches one path segment at a time, each
 * segment searching below the objects that the last one left. Reach tries points against the
 * interface's hit test, and InReach puts each running control through it. Nothing is kept between
 * calls, and the pointers returned belong to the scene.
 */
#include "driver/Widgets.h"

#include "platform/base/Strings.h"
#include "platform/scene/Scenes.h"
#include "platform/system/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Control.h"
#include "platform/ui/Text.h"
#include "platform/ui/Ui.h"
#include "platform/ui/UiSystem.h"

namespace Harness::Widgets {
namespace {

using namespace Platform;

// A bare name must equal the object's name, while a quoted one need only occur in its running
// text: 'Start' finds "Start game". The last character is dropped as the closing quote.
bool IsNamedBy(const GameObject& object, std::string_view name)
{
    if (!name.starts_with('\''))
        return object.name == name;
    const Text* text = object.GetComponent<Text>();
    return text && text->IsRunning() && text->GetText().find(name.substr(1, name.size() - 2)) != std::string::npos;
}

// Goes depth first, a parent before its children, and on below a match. An inactive object hides
// its whole subtree. Scopes may lie within each other, so an object already found is not added
// again.
void CollectBelow(const GameObject& scope, std::string_view name, std::vector<GameObject*>& matches)
{
    for (GameObject& child : scope.Children()) {
        if (!child.IsActive())
            continue;
        if (IsNamedBy(child, name) && std::ranges::count(matches, &child) == 0)
            matches.push_back(&child);
        CollectBelow(child, name, matches);
    }
}

std::vector<GameObject*> Narrow(const std::vector<GameObject*>& scopes, std::string_view segment)
{
    // Row[2] is the third match counted over all scopes together, not the third in each. An index
    // that is no number or is too high leaves no match.
    const size_t bracket = segment.ends_with(']') ? segment.rfind('[') : segment.npos;
    std::vector<GameObject*> matches;
    for (const GameObject* scope : scopes)
        CollectBelow(*scope, segment.substr(0, bracket), matches);
    if (bracket == segment.npos)
        return matches;
    const auto index = ParseNumber<size_t>(segment.substr(bracket + 1, segment.size() - bracket - 2));
    return index && *index < matches.size() ? std::vector{matches[*index]} : std::vector<GameObject*>();
}

} // namespace

std::vector<GameObject*> Match(std::string_view path)
{
    // An empty path gives the root itself. "Shop/Row[1]" first finds each Shop at any depth, then
    // the second Row below them.
    std::vector<GameObject*> matches{&Scenes::Root()};
    while (!path.empty()) {
        // A quoted text may hold slashes of its own.
        const size_t slash = path.find('/', path.starts_with('\'') ? path.find('\'', 1) : 0);
        matches = Narrow(matches, path.substr(0, slash));
        path = slash == path.npos ? "" : path.substr(slash + 1);
    }
    return matches;
}

Result<Vector2> Reach(const GameObject& object)
{
    // A text looks for its control among its parents first, as a label lies on its button; other
    // objects look below themselves first.
    const Control* control = object.GetComponent<Control>();
    if (!control)
        control = object.GetComponent<Text>() ? object.GetComponentInParent<Control>()
                                              : object.GetComponentInChildren<Control>();
    if (!control)
        control = object.GetComponentInParent<Control>();
    if (!control || !control->IsRunning() || !control->IsInteractable())
        return Fail("{} is disabled, or is no control", object.Path());

    // The middle first; then near the corners, for a backdrop whose middle lies under something else.
    const Rect area = Ui::ScreenRect(control->Object());
    // Stays as it is only if no tried point is on screen; otherwise the last point that failed
    // gives the reason.
    Failure obstacle = Fail("{} is off screen", object.Path());
    for (const Vector2 share : {Vector2(0.5f, 0.5f), {0.5f, 0.8f}, {0.5f, 0.2f}, {0.1f, 0.9f}, {0.9f, 0.9f}}) {
        // For an area from (100, 200) sized 200x100, the share (0.1, 0.9) gives (120, 290).
        const Vector2 point = area.min + area.Size() * share;
        if (!Screen::Current().Area().Contains(point))
            continue;
        const UiHit hit = Ui::HitTest(point);
        if (hit.control == control)
            return point;
        obstacle = Fail("{} is {}", object.Path(), hit ? "covered by " + hit.object->Path() : "out of reach");
    }
    return obstacle;
}

std::vector<GameObject*> InReach()
{
    std::vector<GameObject*> objects;
    for (const Control* control : Scenes::Root().GetComponentsInChildren<Control>()) {
        if (control->IsRunning() && Reach(control->Object()))
            objects.push_back(&control->Object());
    }
    return objects;
}

std::string TextOf(const GameObject& object)
{
    std::vector<std::string_view> texts;
    for (const Text* text : object.GetComponentsInChildren<Text>()) {
        // Empty texts are left out so that no bare separators appear: "Buy", "" and "300" give
        // "Buy | 300".
        if (text->IsRunning() && !text->GetText().empty())
            texts.push_back(text->GetText());
    }
    return fmt::format("{}", fmt::join(texts, " | "));
}

void WalkDrawn(std::span<const Canvas* const> canvases, const Rect& bounds,
               const std::function<void(Widget&, const Surface&, size_t)>& visit)
{
    // Each canvas's surface points to this one stack, so it has to outlive the walks.
    std::vector<HalfPlane> clips;
    for (size_t canvas = 0; canvas < canvases.size(); ++canvas) {
        const Surface top{.canvasScale = canvases[canvas]->ScaleFactor(), .visibleBounds = bounds, .clipStack = &clips};
        WalkWidgets(
            canvases[canvas]->Object(), top, [](const Surface&) { return true; },
            [&](Widget& widget, const Surface& surface) { visit(widget, surface, canvas); });
    }
}

} // namespace Harness::Widgets
