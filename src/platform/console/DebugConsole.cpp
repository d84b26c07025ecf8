/*
 * Keeps the one console of the program and runs it once a frame in the input phase. `Start` builds
 * a `Running` inside the singleton; until then `IsOpen` is false, `Close` does nothing and
 * `Locate` finds nothing. In each frame the GUI pass lies between the host's begin and end, which
 * is when `DrawLabel` can be used.
 */
#include "platform/console/DebugConsole.h"

#include "platform/base/Singletons.h"
#include "platform/console/ConsolePanel.h"
#include "platform/console/GuiHost.h"
#include "platform/graphics/Renderer.h"
#include "platform/input/Input.h"
#include "platform/streams/Owner.h"
#include "platform/streams/Subject.h"

#include <imgui.h>

namespace Platform::DebugConsole {
namespace {

/// The console from its start on.
class Running : public Owner {
public:
    Running(std::vector<ConsolePage> pages, Subject<>& guiPass) : panel(std::move(pages)), host(panel.Texts())
    {
        // The host has created the GUI's context by now, as members are built before this body.
        // The panel comes before the host because its texts choose the glyphs.
        ConsolePanel::ApplyStyle();
        Input::SetOverlay(
            [self = Ref<Running>(this)](Vector2 point) { return self && self->panel.Covers(GuiHost::ToGui(point)); });
        Listen(EveryFrame(Phase::Input), [this, &guiPass] { RunFrame(guiPass); });
    }

    ConsolePanel panel;
    GuiHost host;

private:
    void RunFrame(Subject<>& guiPass)
    {
        // A key that is held repeats, and the panel would flicker.
        if (Input::WasPressed(Key::F1) && !wasKeyHeld)
            panel.isOpen = !panel.isOpen;
        wasKeyHeld = Input::IsHeld(Key::F1);

        host.BeginFrame();
        guiPass.Emit();
        const Action request = panel.Show();
        host.EndFrame();
        // The change is made after the frame has ended, so it cannot disturb a layout that is half
        // built.
        Call(request);
    }

    bool wasKeyHeld = false;
};

struct State {
    // The host takes its pass off the renderer as it ends, so the renderer has to be the older singleton.
    State() { Renderer::Instance(); }

    Subject<> guiPass;
    std::optional<Running> running;
};

State& Current()
{
    return Singleton<State>();
}

} // namespace

void Start(std::vector<ConsolePage> pages)
{
    Current().running.emplace(std::move(pages), Current().guiPass);
}

bool IsOpen()
{
    return Current().running && Current().running->panel.isOpen;
}

void Close()
{
    if (Current().running)
        Current().running->panel.isOpen = false;
}

std::optional<Vector2> Locate(std::string_view name)
{
    const auto place = Current().running ? Current().running->panel.Locate(name) : std::nullopt;
    return place ? std::optional(GuiHost::ToScreen(*place)) : std::nullopt;
}

Stream<> GuiPass()
{
    return Current().guiPass;
}

void DrawLabel(const Label& label)
{
    // Label areas count from the top left as GUI points do, so scaling is enough; `ToGui` would
    // turn them upside down. At 1.5 pixels per unit a font of 48 pixels is asked for as 32 units.
    const float unitsPerPixel = 1 / GuiHost::PixelsPerUnit();
    const Vector2 corner = label.area.min * unitsPerPixel;
    const ImColor color(label.color.r, label.color.g, label.color.b, label.color.a);
    ImGui::GetBackgroundDrawList()->AddText(Current().running->host.LargeFont(),
                                            static_cast<float>(label.fontSize) * unitsPerPixel, {corner.x, corner.y},
                                            color, label.text.c_str());
}

} // namespace Platform::DebugConsole
