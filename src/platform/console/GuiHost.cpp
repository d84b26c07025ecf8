/*
 * Ties Dear ImGui to the engine's screen, input and renderer. The constructor makes the context,
 * bakes the fonts into one texture and then registers the host as the overlay pass; the destructor
 * takes it off again before the context goes. `BeginFrame` feeds in size, time and pointer,
 * `EndFrame` turns the layout into draw lists, and `Draw` sends the latest lists to the GPU. GUI
 * points grow downwards and screen points upwards, so `ToScreen` and `ToGui` turn the y axis as
 * well as scale.
 */
#include "platform/console/GuiHost.h"

#include "platform/base/Log.h"
#include "platform/graphics/Renderer.h"
#include "platform/graphics/Shader.h"
#include "platform/input/Input.h"
#include "platform/system/Clock.h"
#include "platform/system/Screen.h"

#include <imgui.h>

namespace Platform {
namespace {

/// The one of the game's two typefaces that has the geometric symbols.
constexpr const char* fontFile = "/usr/share/fonts/truetype/motoya-l-maruberi/MTLmr3m.ttf";
constexpr float fontSize = 26;
/// Glyphs are made for the highest resolution that the game draws at.
constexpr float glyphPixelsPerUnit = 1.5f;
constexpr float largeFontPixels = 96;
/// Dear ImGui refuses a frame that took no time, as a window's first does.
constexpr float shortestFrame = 0.001f;

/// The UI's shader takes its colours premultiplied.
Pixel Premultiplied(ImU32 packed)
{
    // The fourth factor is 1, so that alpha is not multiplied by itself: (200, 100, 0) at alpha 51
    // becomes (40, 20, 0, 51).
    const ImVec4 color = ImGui::ColorConvertU32ToFloat4(packed);
    return Pixel(glm::round(Vector4(color.x, color.y, color.z, 1) * color.w * 255.0f));
}

PixelRect ClipArea(const ImDrawCmd& command)
{
    // Turning the y axis makes the clip's bottom the lower corner, hence w goes with x and y with
    // z. Rounding outwards keeps pixels that are partly inside, and a reversed clip becomes empty.
    const Vector2Int min = glm::floor(GuiHost::ToScreen({command.ClipRect.x, command.ClipRect.w}));
    const Vector2Int max = glm::ceil(GuiHost::ToScreen({command.ClipRect.z, command.ClipRect.y}));
    return {min.x, min.y, std::max(max.x - min.x, 0), std::max(max.y - min.y, 0)};
}

} // namespace

GuiHost::GuiHost(const std::string& texts)
    : buffer({{2, AttributeType::Float, offsetof(Vertex, position)},
              {2, AttributeType::Float, offsetof(Vertex, uv)},
              {4, AttributeType::UnitByte, offsetof(Vertex, color)}},
             sizeof(Vertex))
{
    ImGui::CreateContext();
    ImGui::GetIO().IniFilename = nullptr;
    LoadFonts(texts);
    Renderer::Instance().SetOverlayPass(this);
}

GuiHost::~GuiHost()
{
    Renderer::Instance().SetOverlayPass(nullptr);
    ImGui::DestroyContext();
}

void GuiHost::BeginFrame()
{
    ImGuiIO& io = ImGui::GetIO();
    const Vector2 size = Vector2(Screen::Current().size) / PixelsPerUnit();
    io.DisplaySize = {size.x, size.y};
    io.DeltaTime = std::max(Time::RealDelta(), shortestFrame);

    const auto touches = Input::OverlayTouches();
    const Vector2 pointer = ToGui(touches.empty() ? Input::PointerPosition() : touches.front().position);
    io.MousePos = {pointer.x, pointer.y};
    // A frame late, because a tab only takes a press where the pointer already was, and a finger comes from nowhere.
    const bool isTouched = !touches.empty() && touches.front().phase != TouchPhase::Ended;
    // A tap seen as begun, then ended, gives the button up, down, up in three frames.
    io.MouseDown[ImGuiMouseButton_Left] = std::exchange(wasTouched, isTouched);
    io.MouseWheel = Input::OverlayWheelDelta();
    ImGui::NewFrame();
}

void GuiHost::EndFrame()
{
    ImGui::Render();
}

void GuiHost::Draw(Vector2Int targetSize)
{
    const ImDrawData* frame = ImGui::GetDrawData();
    // There is no draw data until a first frame has been rendered.
    if (!frame)
        return;
    if (!shader)
        shader = Shader::Find("Ui");
    const ShaderProgram& program = shader->Use();
    Gpu::SetState({.blend = BlendMode::Premultiplied});
    program.Set("targetSize", Vector2(targetSize));
    program.Set("picture", *fontTexture);
    for (const ImDrawList* list : std::span(frame->CmdLists, frame->CmdListsCount)) {
        Upload(*list);
        for (const ImDrawCmd& command : list->CmdBuffer) {
            Gpu::SetScissor(ClipArea(command));
            buffer.Draw(command.IdxOffset, command.ElemCount);
        }
    }
}

float GuiHost::PixelsPerUnit()
{
    const Vector2 ratio = Vector2(Screen::Current().size) / Vector2(Screen::referenceSize);
    // The smaller ratio lets the whole reference screen fit. A screen twice as wide and three
    // times as tall has 2 pixels to the unit, and 1.5 times the reference height in units.
    return std::min(ratio.x, ratio.y);
}

Vector2 GuiHost::ToScreen(Vector2 guiPoint)
{
    const Vector2 pixels = guiPoint * PixelsPerUnit();
    return {pixels.x, static_cast<float>(Screen::Current().size.y) - pixels.y};
}

Vector2 GuiHost::ToGui(Vector2 screenPoint)
{
    return Vector2(screenPoint.x, static_cast<float>(Screen::Current().size.y) - screenPoint.y) / PixelsPerUnit();
}

void GuiHost::LoadFonts(const std::string& texts)
{
    ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
    ImFontGlyphRangesBuilder wanted;
    wanted.AddRanges(atlas.GetGlyphRangesDefault());
    wanted.AddText(texts.c_str());
    // The atlas keeps a pointer to these ranges until it is built below, so they must outlive the
    // calls that add fonts.
    ImVector<ImWchar> ranges;
    wanted.BuildRanges(&ranges);

    if (std::filesystem::exists(fontFile)) {
        ImFontConfig config;
        config.OversampleH = 1;
        // Baked at 39 pixels and scaled back to 26 units. Being added first, this is the default
        // font.
        atlas.AddFontFromFileTTF(fontFile, fontSize * glyphPixelsPerUnit, &config, ranges.Data)->Scale =
            1 / glyphPixelsPerUnit;
        largeFont = atlas.AddFontFromFileTTF(fontFile, largeFontPixels, &config);
    } else {
        Log::Error("Cannot open the font {}", fontFile);
        largeFont = atlas.AddFontDefault();
    }

    unsigned char* coverage = nullptr;
    Bitmap glyphs;
    atlas.GetTexDataAsAlpha8(&coverage, &glyphs.width, &glyphs.height);
    glyphs.pixels = std::vector<Pixel>(coverage, coverage + glyphs.width * glyphs.height);
    fontTexture.emplace(std::move(glyphs));
    // Frees the font file's data, which the finished texture no longer needs.
    atlas.ClearInputData();
}

void GuiHost::Upload(const ImDrawList& list)
{
    vertices.clear();
    for (const ImDrawVert& vertex : list.VtxBuffer)
        vertices.push_back(
            {ToScreen({vertex.pos.x, vertex.pos.y}), {vertex.uv.x, vertex.uv.y}, Premultiplied(vertex.col)});
    indices.assign(list.IdxBuffer.begin(), list.IdxBuffer.end());
    buffer.Upload(vertices, indices);
}

} // namespace Platform
