/*
 * Renders ordered glyphs on a separate thread and settles who renders each one. An order's `state`
 * is claimed by a compare-and-exchange, either by `Fill` on that thread or by `Take` on the
 * caller's, so the work is done once. The mutex guards the queue and the two flags, while
 * `changed` signals both new and finished work.
 */
#include "platform/ui/text/GlyphRenderer.h"

namespace Platform {
namespace {

constexpr float largestSize = 512;
constexpr float widestOutline = 32;

int ToSteps(float pixels, float most)
{
    return static_cast<int>(std::clamp(pixels, 0.0f, most) * GlyphKey::stepsPerPixel + 0.5f);
}

} // namespace

GlyphKey GlyphKey::For(char32_t character, FontWeight weight, float pixelSize, float outline)
{
    return {character, weight, ToSteps(pixelSize, largestSize), ToSteps(outline, widestOutline)};
}

std::uint64_t GlyphKey::Packed() const
{
    // The weight takes 2 bits and the outline the 14 above, so its steps must stay below 16384. An
    // outline of 3 steps in Bold gives 3 * 4 + 1 = 13.
    return std::uint64_t{character} << 32 | sizeSteps << 16 | outlineSteps << 2 | ToInt(weight);
}

GlyphImage RenderGlyph(Fonts& fonts, const GlyphKey& key, const std::function<const GlyphImage&()>& plain)
{
    if (key.outlineSteps == 0)
        return fonts.Rasterize(key.character, key.weight, key.sizeSteps / GlyphKey::stepsPerPixel);
    // From an empty image `Dilate` would make a blank one that has a size.
    if (key.character == U' ')
        return {};
    return Dilate(plain(), key.outlineSteps / GlyphKey::stepsPerPixel);
}

GlyphImage GlyphOrder::Take(const std::function<GlyphImage()>& render)
{
    State waiting = State::Waiting;
    if (state.compare_exchange_strong(waiting, State::Taken))
        return render();
    // Returns at once if the image is done. The image is moved out, so an order can be taken only
    // once.
    state.wait(State::Rendering);
    return std::move(image);
}

GlyphRenderer::GlyphRenderer() : thread([this] { Serve(); }) {}

GlyphRenderer::~GlyphRenderer()
{
    {
        const std::scoped_lock lock(mutex);
        isStopping = true;
    }
    changed.notify_all();
    thread.join();
}

void GlyphRenderer::Render(std::span<const std::shared_ptr<GlyphOrder>> orders)
{
    {
        const std::scoped_lock lock(mutex);
        queue.insert(queue.end(), orders.begin(), orders.end());
    }
    changed.notify_all();
}

void GlyphRenderer::Serve()
{
    std::unique_lock lock(mutex);
    while (true) {
        changed.wait(lock, [&] { return isStopping || !queue.empty(); });
        // Orders still queued stay waiting, so `Take` renders them itself.
        if (isStopping)
            return;
        const std::shared_ptr<GlyphOrder> order = std::move(queue.front());
        queue.pop_front();
        // Set before the lock is released, or `WaitUntilIdle` could see an empty queue while the
        // last glyph is still being rendered.
        isRendering = true;
        lock.unlock();
        Fill(*order);
        lock.lock();
        isRendering = false;
        changed.notify_all();
    }
}

void GlyphRenderer::WaitUntilIdle()
{
    std::unique_lock lock(mutex);
    changed.wait(lock, [&] { return queue.empty() && !isRendering; });
}

bool GlyphRenderer::IsIdle()
{
    const std::scoped_lock lock(mutex);
    return queue.empty() && !isRendering;
}

void GlyphRenderer::Fill(GlyphOrder& order)
{
    GlyphOrder::State waiting = GlyphOrder::State::Waiting;
    if (!order.state.compare_exchange_strong(waiting, GlyphOrder::State::Rendering))
        return;
    const std::uint64_t plainKey = order.key.Plain().Packed();
    order.image = RenderGlyph(fonts, order.key, [&]() -> const GlyphImage& {
        if (!lastPlain || lastPlain->first != plainKey)
            lastPlain.emplace(plainKey, RenderGlyph(fonts, order.key.Plain(), {}));
        return lastPlain->second;
    });
    // Kept for an outlined order of the same glyph. The copy comes before the state changes, since
    // `Take` may then move the image away.
    if (order.key.outlineSteps == 0)
        lastPlain.emplace(plainKey, order.image);
    order.state = GlyphOrder::State::Rendered;
    order.state.notify_all();
}

} // namespace Platform
