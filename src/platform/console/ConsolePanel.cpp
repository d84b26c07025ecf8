/*
 * Lays out the console anew in each frame with Dear ImGui and hands back at most one change for
 * the caller to make. `Show` forgets the old control positions, draws the corner button, then the
 * tabs if the panel is open; the tabs need the corner's fresh area to know how tall they may grow.
 * Controls write what was asked for into `request`, and `Mark` notes where the visible ones lie,
 * for `Locate` to answer from. The constructor sorts the options once, and the headings rely on
 * that order.
 */
#include "platform/console/ConsolePanel.h"

#include "platform/console/DebugConsole.h"

#include <imgui.h>

namespace Platform {
namespace {

constexpr float margin = 12;
constexpr float panelWidth = 726;
constexpr float cornerSide = 60;
constexpr float cornerAlpha = 0.6f;
constexpr float stepButtonWidth = 80;
constexpr ImGuiWindowFlags fixedWindow = ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize |
                                         ImGuiWindowFlags_NoMove | ImGuiWindowFlags_AlwaysAutoResize;

constexpr unsigned night = 0x171A33;
constexpr unsigned panel = 0x262B4F;
constexpr unsigned raised = 0x38407A;
constexpr unsigned lit = 0x4E58A3;
constexpr unsigned pressed = 0xB9814A;
constexpr unsigned accent = 0xFFB547;
constexpr unsigned paper = 0xF7F0E1;

constexpr std::pair<ImGuiCol, unsigned> palette[]{
    {ImGuiCol_Text, paper},        {ImGuiCol_WindowBg, night},         {ImGuiCol_Border, accent},
    {ImGuiCol_Button, raised},     {ImGuiCol_ButtonHovered, lit},      {ImGuiCol_ButtonActive, pressed},
    {ImGuiCol_Tab, panel},         {ImGuiCol_TabHovered, lit},         {ImGuiCol_TabActive, lit},
    {ImGuiCol_FrameBg, panel},     {ImGuiCol_FrameBgHovered, panel},   {ImGuiCol_FrameBgActive, panel},
    {ImGuiCol_SliderGrab, accent}, {ImGuiCol_SliderGrabActive, paper}, {ImGuiCol_ScrollbarGrab, lit},
};

ImVec4 GuiColor(unsigned hex)
{
    const Color color = Color::Hex(hex);
    return {color.r, color.g, color.b, color.a};
}

Vector2 ToVector(ImVec2 point)
{
    return {point.x, point.y};
}

Rect WindowArea()
{
    const Vector2 corner = ToVector(ImGui::GetWindowPos());
    return {corner, corner + ToVector(ImGui::GetWindowSize())};
}

// Sorts by order, then pulls the rest of each category up behind its first option. With A at 1, B
// at 2 and A at 3 the result is A, A, B. Both steps are stable.
void GroupByCategory(std::vector<ConsoleOption>& options)
{
    std::ranges::stable_sort(options, {}, &ConsoleOption::sortOrder);
    for (auto rest = options.begin(); rest != options.end();) {
        // The category is copied, because the partition moves the very option it is read from.
        const auto isSame = [category = rest->category](const auto& option) { return option.category == category; };
        rest = std::stable_partition(rest, options.end(), isSame);
    }
}

} // namespace

ConsolePanel::ConsolePanel(std::vector<ConsolePage> pages) : pages(std::move(pages))
{
    for (ConsolePage& page : this->pages)
        GroupByCategory(page.options);
}

std::string ConsolePanel::Texts() const
{
    std::string texts;
    for (const ConsolePage& page : pages) {
        texts += page.title;
        for (const ConsoleOption& option : page.options)
            texts += option.category + option.displayName;
    }
    return texts;
}

void ConsolePanel::ApplyStyle()
{
    ImGuiStyle& style = ImGui::GetStyle();
    style.WindowPadding = {20, 20};
    style.FramePadding = {16, 16};
    style.ItemSpacing = style.ItemInnerSpacing = {8, 8};
    style.WindowRounding = 16;
    style.FrameRounding = style.GrabRounding = style.TabRounding = 10;
    style.GrabMinSize = style.ScrollbarSize = 28;
    for (const auto& [role, hex] : palette)
        style.Colors[role] = GuiColor(hex);
    // Set after the palette, which would otherwise overwrite this opacity.
    style.Colors[ImGuiCol_WindowBg].w = 0.95f;
}

Action ConsolePanel::Show()
{
    for (auto& [name, place] : controls)
        place.reset();
    ShowCornerButton();
    if (isOpen)
        ShowTabs();
    return std::exchange(request, nullptr);
}

std::optional<Vector2> ConsolePanel::Locate(std::string_view name) const
{
    const auto control = controls.find(name);
    return control == controls.end() ? std::nullopt : control->second;
}

// The bottom left corner is the banner's, so it hides none of the game's own buttons.
void ConsolePanel::ShowCornerButton()
{
    const std::string name(DebugConsole::cornerButton);
    ImGui::SetNextWindowPos({margin, ImGui::GetIO().DisplaySize.y - margin}, ImGuiCond_Always, {0, 1});
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {0, 0});
    ImGui::PushStyleVar(ImGuiStyleVar_Alpha, isOpen ? 1 : cornerAlpha);
    ImGui::Begin("Corner", nullptr, fixedWindow | ImGuiWindowFlags_NoBackground);
    if (ImGui::Button(name.c_str(), {cornerSide, cornerSide}))
        isOpen = !isOpen;
    Mark(name);
    cornerArea = WindowArea();
    ImGui::End();
    ImGui::PopStyleVar(2);
}

void ConsolePanel::ShowTabs()
{
    ImGui::SetNextWindowPos({ImGui::GetIO().DisplaySize.x / 2, margin}, ImGuiCond_Always, {0.5f, 0});
    // Equal limits fix the width, while the height follows the content and then scrolls. If the
    // corner window starts at 1208, the limit is 1184: from 12 the panel reaches 1196 at most, a
    // margin short of the corner.
    ImGui::SetNextWindowSizeConstraints({panelWidth, 0}, {panelWidth, cornerArea.min.y - 2 * margin});
    ImGui::Begin("Console", nullptr, fixedWindow);
    if (ImGui::BeginTabBar("Pages")) {
        for (const ConsolePage& page : pages) {
            const bool isChosen = ImGui::BeginTabItem(page.title.c_str());
            // `Mark` reads the item drawn last, so the tab has to be noted before its page adds
            // more items.
            Mark(page.title);
            if (isChosen) {
                ShowPage(page);
                ImGui::EndTabItem();
            }
        }
        ImGui::EndTabBar();
    }
    panelArea = WindowArea();
    ImGui::End();
}

void ConsolePanel::ShowPage(const ConsolePage& page)
{
    std::string_view category;
    for (const ConsoleOption& option : page.options) {
        // A heading appears where the category changes. It also ends a half full line, or the next
        // button would be put beside the heading.
        if (std::exchange(category, option.category) != option.category) {
            ImGui::Spacing();
            ImGui::TextColored(GuiColor(accent), "%s", option.category.c_str());
            isLineHalfFull = false;
        }
        if (const auto* number = std::get_if<ConsoleNumber>(&option.member))
            ShowNumber(option.displayName, *number);
        else
            ShowAction(option.displayName, std::get<Action>(option.member));
    }
}

// Two buttons share a line, unless a name needs all of it.
void ConsolePanel::ShowAction(const std::string& name, const Action& action)
{
    const ImGuiStyle& style = ImGui::GetStyle();
    const float whole = ImGui::GetContentRegionAvail().x;
    const float half = (whole - style.ItemSpacing.x) / 2;
    const bool fitsHalf = ImGui::CalcTextSize(name.c_str()).x + 2 * style.FramePadding.x <= half;
    if (fitsHalf && isLineHalfFull)
        ImGui::SameLine();
    // Three short names in a row give true, false, true, so the third starts a new line.
    isLineHalfFull = fitsHalf && !isLineHalfFull;
    if (ImGui::Button(name.c_str(), {fitsHalf ? half : whole, 0}))
        request = action;
    Mark(name);
}

void ConsolePanel::ShowNumber(const std::string& name, const ConsoleNumber& number)
{
    const float before = number.get();
    float value = before;
    const auto showStep = [&](const char* sign, float step) {
        ImGui::SameLine();
        if (ImGui::Button(sign, {stepButtonWidth, 0}))
            value += step;
        Mark(name + ' ' + sign);
    };

    isLineHalfFull = false;
    ImGui::PushID(name.c_str());
    ImGui::AlignTextToFramePadding();
    ImGui::Text("%s %4.1f", name.c_str(), value);
    ImGui::SameLine();
    // A negative width stops short of the right edge, here by 176, which is the room for two
    // buttons of 80 with a gap of 8 before each.
    ImGui::SetNextItemWidth(-2 * (stepButtonWidth + ImGui::GetStyle().ItemSpacing.x));
    ImGui::SliderFloat("##Slider", &value, number.min, number.max, "", ImGuiSliderFlags_NoInput);
    Mark(name);
    showStep("-", -number.step);
    showStep("+", number.step);
    ImGui::PopID();

    // An untouched value is left as it is, even off the grid. A changed one goes to the nearest
    // multiple of the step, counted from zero, and then into the range: with a step of 0.25, 0.6
    // becomes 0.5. The step divides, so it must not be zero.
    if (value != before) {
        value = std::clamp(std::round(value / number.step) * number.step, number.min, number.max);
        // Refers to the option inside `pages`, so the request must run while the panel lives.
        request = [&number, value] { number.set(value); };
    }
}

void ConsolePanel::Mark(const std::string& name)
{
    if (ImGui::IsItemVisible())
        controls[name] = (ToVector(ImGui::GetItemRectMin()) + ToVector(ImGui::GetItemRectMax())) / 2.0f;
}

} // namespace Platform
