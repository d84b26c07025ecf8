#pragma once

#include "platform/graphics/CanvasPass.h"
#include "platform/graphics/Drawable.h"
#include "platform/graphics/RenderTarget.h"

namespace Platform {

class Camera;

/// Draws frames of the size that `Screen` gives: the cameras, the user interface, then the cameras over it.
/// Nothing touches the graphics device until the first frame is drawn.
class Renderer {
public:
    static Renderer& Instance();

    /// The pass must outlive its use, or be taken off again with none.
    void SetCanvasPass(CanvasPass* pass) { canvasPass = pass; }
    /// The same for a pass over everything else, such as a debug console.
    void SetOverlayPass(CanvasPass* pass) { overlayPass = pass; }

    /// Draws the world as it is now, and gives the image, which is valid until the next frame is drawn.
    const RenderTarget& DrawFrame();
    /// Draws a frame and reads it back.
    Bitmap Capture();

    /// How many draw calls the last frame took.
    int DrawCalls() const { return drawCalls; }
    /// Whether nothing at all was drawn into the last frame, which is then black throughout.
    bool IsBlank() const { return isBlank; }

private:
    struct Turn {
        DrawOrder order;
        size_t sequence;
        Drawable* drawable;
    };

    void SortCameras();
    void DrawCamera(const Camera& camera);
    void Gather(const Camera& camera, const View& view);
    void DrawWorld(const Camera& camera, const View& view) const;
    void ApplyEffects(const Camera& camera);

    CanvasPass* canvasPass = nullptr;
    CanvasPass* overlayPass = nullptr;
    std::shared_ptr<RenderTarget> frame;
    std::vector<const Camera*> cameras;
    std::vector<Turn> turns;
    int drawCalls = 0;
    bool isBlank = false;
};

} // namespace Platform
