/*
 * Draws one frame from the running cameras, lights and drawables, with the canvas and overlay
 * passes at their places among them. `DrawFrame` sorts the cameras and takes each through the same
 * steps: its surroundings go into the shader globals, its drawables are gathered into `turns`, the
 * world is drawn, and its image effects run. The picture so far lives in `frame`, which effects
 * replace with another image, so it has to be read and bound anew after a camera.
 */
#include "platform/graphics/Renderer.h"

#include "platform/graphics/Camera.h"
#include "platform/graphics/ImageEffect.h"
#include "platform/graphics/Light.h"
#include "platform/graphics/RenderResources.h"
#include "platform/graphics/RenderScene.h"
#include "platform/graphics/RenderSettings.h"
#include "platform/system/Clock.h"
#include "platform/system/Screen.h"

namespace Platform {
namespace {

constexpr RenderTargetOptions withDepth{.hasDepth = true};
constexpr RenderTargetOptions withSmoothEdges{.hasDepth = true, .samples = 4};
/// Shader time starts over after this many seconds, before a float grows too coarse for it.
constexpr double timePeriod = 3000;
constexpr float thinnestFog = 0.001f;
constexpr Vector3 defaultToLight{-0.4f, 0.8f, -0.45f};

void ShareSurroundings(const Camera& camera, const View& view)
{
    const RenderSettings& settings = RenderSettings::Current();
    const auto& lights = RenderScene::Current().lights;
    // Keeps the division below from meeting zero when the fog ends where it starts; the factor is
    // then 1 / 0.001 = 1000.
    const float fogDepth = std::max(settings.fogEnd - settings.fogStart, thinnestFog);
    ShaderProperties& globals = ShaderGlobals();
    globals.SetVector("_CameraPosition", view.position);
    globals.SetVector("_Frustum", Vector4(camera.HalfExtentAt(1), camera.nearClip, camera.farClip));
    globals.SetVector("_ScreenSize", Vector3(Screen::Current().size, 0));
    globals.SetFloat("_Time", static_cast<float>(std::fmod(Time::Elapsed(), timePeriod)));
    // The light that began last wins, and its direction is turned round to point towards the
    // light.
    globals.SetVector("_ToLight", lights.empty() ? defaultToLight : -lights.back()->Object().Forward());
    globals.SetColor("_LightColor", lights.empty() ? Color::White() : lights.back()->color);
    globals.SetColor("_AmbientColor", settings.ambientColor);
    globals.SetColor("_FogColor", settings.fogColor);
    // The second number is a factor per unit of distance: a fog from 0 to 100 gives 0.01, and 0
    // switches the fog off.
    globals.SetVector("_FogRange", Vector3(settings.fogStart, settings.fog ? 1 / fogDepth : 0, 0));
}

ImageEffect* AsRunningEffect(const std::unique_ptr<Component>& component)
{
    return component->IsRunning() ? dynamic_cast<ImageEffect*>(component.get()) : nullptr;
}

} // namespace

Renderer& Renderer::Instance()
{
    return Singleton<Renderer>();
}

const RenderTarget& Renderer::DrawFrame()
{
    const long callsBefore = Gpu::DrawCallCount();
    const Vector2Int size = Screen::Current().size;
    // Given back before borrowing, so that the pool can hand out the same image again.
    frame = nullptr;
    frame = RenderResources::Current().Borrow(size, withDepth);
    SortCameras();
    auto over = std::ranges::find_if(cameras, &Camera::overCanvases);
    if (canvasPass && canvasPass->HidesScene())
        over = cameras.erase(cameras.begin(), over);
    if (canvasPass)
        canvasPass->Prepare();

    frame->Bind();
    // With no camera under the canvases, or with a first one that keeps what is there, nothing
    // else would wipe the old picture. The first test also keeps `front` from being called on an
    // empty list.
    if (cameras.begin() == over || cameras.front()->backdrop == Backdrop::Nothing)
        Gpu::Clear(Color::Black());
    // Counted from after the clear above, which would otherwise stop a frame without cameras from
    // passing as blank.
    const long clearsBefore = Gpu::ColorClearCount();
    const auto drawCamera = [this](const Camera* camera) { DrawCamera(*camera); };
    const auto drawPass = [&](CanvasPass* pass) {
        frame->Bind();
        if (pass)
            pass->Draw(size);
        Gpu::SetScissor(std::nullopt);
    };
    std::for_each(cameras.begin(), over, drawCamera);
    drawPass(canvasPass);
    std::for_each(over, cameras.end(), drawCamera);
    drawPass(overlayPass);
    drawCalls = static_cast<int>(Gpu::DrawCallCount() - callsBefore);
    isBlank = cameras.empty() && drawCalls == 0 && Gpu::ColorClearCount() == clearsBefore;
    return *frame;
}

Bitmap Renderer::Capture()
{
    return DrawFrame().Read();
}

void Renderer::SortCameras()
{
    const auto turnOf = [](const Camera* camera) { return std::pair(camera->overCanvases, camera->order); };
    cameras.clear();
    // `upper_bound` puts a camera behind its equals, so ties keep the order of the scene: orders
    // 0, 1, 0 become first, third, second.
    for (const Camera* camera : RenderScene::Current().cameras)
        cameras.insert(std::ranges::upper_bound(cameras, turnOf(camera), {}, turnOf), camera);
}

void Renderer::DrawCamera(const Camera& camera)
{
    RenderResources& resources = RenderResources::Current();
    const View view = camera.CurrentView();
    const bool hasBackdrop = camera.backdrop != Backdrop::Nothing;
    ShareSurroundings(camera, view);
    Gather(camera, view);
    // A camera with a backdrop repaints everything, so it can be drawn apart and copied over the
    // frame; one without must draw straight onto what is there.
    if (hasBackdrop && (camera.smoothEdges || !resources.isSoftware)) {
        const auto samples = resources.Borrow(frame->Size(), withSmoothEdges);
        samples->Bind();
        DrawWorld(camera, view);
        samples->CopyTo(*frame, camera.hasDepthTexture || camera.hasDepthNormalsTexture);
    } else if (hasBackdrop || !turns.empty()) {
        frame->Bind();
        DrawWorld(camera, view);
    }
    if (std::ranges::any_of(camera.Object().Components(), AsRunningEffect))
        ApplyEffects(camera);
}

void Renderer::Gather(const Camera& camera, const View& view)
{
    const auto& drawables = RenderScene::Current().drawables;
    turns.clear();
    turns.reserve(drawables.capacity());
    for (Drawable* drawable : drawables) {
        if (!(camera.cullingMask & LayerMask(drawable->Object().layer)))
            continue;
        // A drawable without an order is left out of this view, its shadow included.
        if (const auto order = drawable->OrderIn(view))
            turns.push_back({*order, turns.size(), drawable});
    }
    // This sort is not stable, so the sequence settles ties and equals keep their scene order from
    // frame to frame.
    std::ranges::sort(turns, {}, [](const Turn& turn) { return std::tie(turn.order, turn.sequence); });
}

void Renderer::DrawWorld(const Camera& camera, const View& view) const
{
    RenderResources& resources = RenderResources::Current();
    Gpu::Clear(camera.backdrop == Backdrop::Nothing ? std::nullopt : std::optional(camera.backgroundColor));
    // One iterator serves both loops, which relies on the sort having put solid turns before
    // transparent ones.
    auto turn = turns.begin();
    for (; turn != turns.end() && !turn->order.isTransparent; ++turn)
        turn->drawable->Draw(view, resources.Batch());
    // The sky comes after the solid things, so that only what is left of it is shaded.
    if (const auto& skybox = RenderSettings::Current().skybox; skybox && camera.backdrop == Backdrop::Skybox)
        resources.DrawSky(*skybox, view);
    for (const Turn& caster : turns)
        caster.drawable->DrawShadow(view, resources.Batch());
    for (; turn != turns.end(); ++turn)
        turn->drawable->Draw(view, resources.Batch());
    // The test keeps an empty view from creating the batch, which the first call to `Batch` does.
    if (!turns.empty())
        resources.Batch().Flush(view);
}

void Renderer::ApplyEffects(const Camera& camera)
{
    RenderResources& resources = RenderResources::Current();
    // Both are held to the end of the method, so that the pool cannot lend them out as an effect's
    // destination.
    std::shared_ptr<RenderTarget> depth;
    std::shared_ptr<RenderTarget> depthNormals;
    if (camera.hasDepthTexture || camera.hasDepthNormalsTexture) {
        // A copy, because the frame may become an effect's destination while its depth is being read.
        depth = resources.Borrow(frame->Size(), withDepth);
        frame->CopyTo(*depth, true);
        ShaderGlobals().SetTexture("_CameraDepthTexture", depth->DepthTexture());
    }
    if (camera.hasDepthNormalsTexture) {
        depthNormals = resources.Borrow(frame->Size(), {});
        resources.Blit(*frame, *depthNormals, resources.depthNormals, 0);
        ShaderGlobals().SetTexture("_CameraDepthNormalsTexture", depthNormals->ColorTexture());
    }
    for (const auto& component : camera.Object().Components()) {
        if (ImageEffect* effect = AsRunningEffect(component)) {
            // The old frame becomes the source and a borrowed image the destination. The source
            // returns to the pool after each effect, so the next one can draw into it.
            const auto source = std::exchange(frame, resources.Borrow(frame->Size(), withDepth));
            effect->OnRenderImage(*source, *frame);
        }
    }
}

} // namespace Platform
