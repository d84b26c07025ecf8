#pragma once

#include "platform/assets/Asset.h"
#include "platform/graphics/CanvasPass.h"
#include "platform/graphics/Texture.h"
#include "platform/graphics/VertexBuffer.h"

struct ImDrawList;
struct ImFont;

namespace Platform {

class Shader;

/// Dear ImGui on the engine: it owns the context and its fonts, hands it the overlay's input, and draws its frames as
/// the renderer's overlay. GUI points are units of the reference screen, from the top left.
class GuiHost : public CanvasPass {
public:
    /// `texts` holds whatever the main font must show beyond ASCII.
    explicit GuiHost(const std::string& texts);
    ~GuiHost() override;

    void BeginFrame();
    void EndFrame();
    void Draw(Vector2Int targetSize) override;

    /// ASCII only, and sharp at large sizes.
    ImFont* LargeFont() const { return largeFont; }

    static float PixelsPerUnit();
    static Vector2 ToScreen(Vector2 guiPoint);
    static Vector2 ToGui(Vector2 screenPoint);

private:
    struct Vertex {
        Vector2 position;
        Vector2 uv;
        Pixel color;
    };

    void LoadFonts(const std::string& texts);
    void Upload(const ImDrawList& list);

    bool wasTouched = false;
    ImFont* largeFont = nullptr;
    std::optional<Texture> fontTexture;
    Asset<Shader> shader;
    VertexBuffer buffer;
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
};

} // namespace Platform
