#pragma once

#include "platform/ui/text/Font.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <span>
#include <thread>

namespace Platform {

/// What a glyph is rendered from. Sizes are in steps, so that nearly equal sizes share a glyph.
struct GlyphKey {
    static constexpr float stepsPerPixel = 4;

    /// `outline` is how many pixels the glyph is grown by.
    static GlyphKey For(char32_t character, FontWeight weight, float pixelSize, float outline);

    char32_t character;
    FontWeight weight;
    int sizeSteps;
    int outlineSteps;

    std::uint64_t Packed() const;
    GlyphKey Plain() const { return {character, weight, sizeSteps, 0}; }
};

/// The glyph's coverage. An outline is grown from the glyph without one, which `plain` gives.
GlyphImage RenderGlyph(Fonts& fonts, const GlyphKey& key, const std::function<const GlyphImage&()>& plain);

/// A glyph handed to a `GlyphRenderer`: whichever thread comes to it first renders it.
class GlyphOrder {
public:
    explicit GlyphOrder(const GlyphKey& key) : key(key) {}

    /// Calls `render` unless the renderer has begun on the glyph, and then waits for it instead.
    GlyphImage Take(const std::function<GlyphImage()>& render);
    /// Whether `Take` would return at once without rendering.
    bool IsRendered() const { return state == State::Rendered; }

private:
    friend class GlyphRenderer;
    enum class State { Waiting, Rendering, Rendered, Taken };

    GlyphKey key;
    std::atomic<State> state = State::Waiting;
    GlyphImage image;
};

/// Renders glyphs on a thread of its own, with typefaces of its own, while the main thread goes on. FreeType allows
/// one thread for each library.
class GlyphRenderer {
public:
    GlyphRenderer();
    ~GlyphRenderer();

    void Render(std::span<const std::shared_ptr<GlyphOrder>> orders);
    /// Returns once every glyph handed over so far has been rendered.
    void WaitUntilIdle();
    /// Whether every glyph handed over so far has been rendered.
    bool IsIdle();

private:
    void Serve();
    void Fill(GlyphOrder& order);

    Fonts fonts;
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<std::shared_ptr<GlyphOrder>> queue;
    /// The last glyph rendered without an outline, which the outline that usually follows is grown from.
    std::optional<std::pair<std::uint64_t, GlyphImage>> lastPlain;
    bool isStopping = false;
    /// Whether a glyph taken from the queue is being rendered.
    bool isRendering = false;
    std::thread thread;
};

} // namespace Platform
