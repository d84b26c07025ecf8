#pragma once

#include "driver/LayoutCheck.h"
#include "platform/base/Math.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/drawing/Surface.h"

#include <array>
#include <limits>
#include <optional>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Platform {
class Canvas;
class Control;
class Image;
class Mask;
class Text;
class Widget;
} // namespace Platform

namespace Harness::LayoutCheck {

/// What a rounding of the layout, or a glyph's ink reaching past its advance, may add; in reference units.
constexpr float tolerance = 1.5f;
/// A picture at least this opaque hides part of what lies beneath it.
constexpr float coverOpacity = 0.3f;
/// A picture as large as its canvas and at least this opaque is a layer over all that was drawn before it, such as a
/// popup's veil or the curtain. A plate or a bar at least this opaque stops what lies beneath from showing through.
constexpr float veilOpacity = 0.5f;

Platform::Rect Union(const Platform::Rect& a, const Platform::Rect& b);
bool Encloses(const Platform::Rect& outer, const Platform::Rect& inner);
/// How far `inner` runs past each side of `outer`: left, right, top, bottom.
std::array<float, 4> Past(const Platform::Rect& outer, const Platform::Rect& inner);
constexpr std::string_view sides[] = {"left", "right", "top", "bottom"};

/// A mask, by the edges that it adds to those of the masks above it.
struct MaskArea {
    const Platform::GameObject* object;
    std::vector<Platform::HalfPlane> edges;
    /// Whether it is the window of a scroll list, whose rows its top and bottom cut as they scroll.
    bool isScrollEdge;
};

/// A text as it is drawn: each letter's ink in its own space, and the part of it that shows on the screen.
struct DrawnText {
    Platform::Text* text;
    size_t drawing;
    size_t canvas;
    /// Reference units for each screen pixel.
    float unit;
    /// Reference units for each unit of its own space.
    float scale;
    /// How wide its letters are drawn, as a share of their height's scale.
    float squeeze;
    float opacity;
    /// What its letters' colours are multiplied by: its canvas groups' tint.
    Platform::Color tint;
    Platform::Rect inkHere;
    /// Of the letters that the masks above them let show, clipped to the screen.
    std::vector<Platform::Rect> shown;
    /// The line of each of them, from 0.
    std::vector<size_t> lineOfShown;
    /// Around them all, not clipped to the screen.
    Platform::Rect shownBounds;
    float smallestLetter = std::numeric_limits<float>::infinity();
    /// The most that a mask cuts from a letter that it lets show in part, in screen pixels.
    float deepestCut = 0;
    const Platform::GameObject* cutBy = nullptr;
    /// The most that the window of a scroll list cuts from a letter that it lets show in part, in screen pixels.
    float deepestSlice = 0;
    const Platform::GameObject* slicedBy = nullptr;

    const Platform::GameObject& Object() const;
};

/// Whether two texts say the same in the same place: a copy that grows and fades over a text is an effect of its
/// own, but two solid copies are drawn twice.
bool IsCopy(const DrawnText& lower, const DrawnText& upper);
/// Whether two texts are one text drawn twice: solid copies of one size a few units apart at most, whichever copy
/// belongs to whom.
bool IsDoubled(const DrawnText& lower, const DrawnText& upper);

/// A part of a picture as it is drawn, with the part of its sprite that it shows.
struct DrawnPiece {
    /// On the screen, clipped to the masks above it.
    Platform::Rect shown;
    /// On the screen, whole.
    Platform::Rect whole;
    Platform::Rect shares;
    /// Whether the sprite is drawn turned over, along x and along y.
    glm::bvec2 isMirrored;

    /// The part of the sprite that shows over a part of the screen.
    Platform::Rect SharesOver(const Platform::Rect& where) const;
};

/// A picture, as it is drawn.
struct DrawnImage {
    const Platform::Image* image;
    size_t drawing;
    size_t canvas;
    std::vector<DrawnPiece> pieces;
    /// Around its pieces.
    Platform::Rect area;
    float opacity;
    /// Whether it paints over what lies beneath, as a glow or a partly filled bar does not.
    bool isSolid;
    /// How opaque it is on average over its area.
    float meanOpacity = 0;
    /// The most that the top or the bottom of a scroll list's window hides of its painted part, in screen pixels.
    float deepestSlice = 0;
    const Platform::GameObject* slicedBy = nullptr;
    /// What its pixels are multiplied by: its colour under its gradient, and its canvas groups' tint. The gradient
    /// counts only in the colours read of it.
    Platform::Color tint;
    /// Its object's rectangle on the screen, as laid out, whatever masks cut of it and however much of it it paints.
    Platform::Rect box;

    const Platform::GameObject& Object() const;
    /// How opaque its piece is over a part of the screen that lies within it, from 0 to 1.
    float OpacityOver(const DrawnPiece& piece, const Platform::Rect& where) const;
    /// How opaque it is on average over a part of the screen.
    float OpacityOver(const Platform::Rect& where) const;
    /// The mean colour of what it paints over a part of the screen, with how opaque it is there on average.
    Platform::Color ColorOver(const Platform::Rect& where) const;
};

struct ShownControl {
    const Platform::Control* control;
    size_t drawing;
    size_t canvas;
    /// Clipped to the masks above it.
    Platform::Rect area;
    bool isShown;
    /// Whether it stands square to the screen, so that the rectangle around it is its outline.
    bool isUpright;
    /// Around the solid pictures on it and below it: what the player sees of it.
    Platform::Rect face;
    /// The most that a mask above it hides of the painted part of the pictures of its face at a straight edge, in
    /// screen pixels, but for the top and the bottom of a scroll list's window.
    float deepestCut = 0;
    const Platform::GameObject* cutBy = nullptr;

    const Platform::GameObject& Object() const;
    const Platform::Rect& Seen() const { return face.IsEmpty() ? area : face; }
};

/// Texts and pictures turned alike, such as the parts of one turned card, each taken in the space that turns with
/// them, where they stand upright and the rectangle around each is its outline. What the masks hide whole is left
/// out; of a mask's cut in part, only its straight edges turned alike are followed, and of letters none.
struct TurnedSpace {
    /// Its x axis on the screen, of length 1.
    Platform::Vector2 across;
    std::vector<DrawnText> texts;
    std::vector<DrawnImage> images;

    Platform::Vector2 ToSpace(Platform::Vector2 screenPoint) const;
    /// The rectangle around a local rectangle placed on the screen, in this space.
    Platform::Rect Around(const Platform::Placement& placement, const Platform::Rect& local) const;
    /// The upright screen rectangle around one of this space.
    Platform::Rect OnScreen(const Platform::Rect& rect) const;
    /// The part of a rectangle of this space that the straight edges of masks turned alike let show.
    Platform::Rect Clip(const Platform::Rect& rect, std::span<const MaskArea* const> masks) const;
};

/// A picture across its canvas, such as a popup's veil or the curtain, with all that its canvas draws after it: the
/// popups' windows, or the curtain's panels.
struct Layer {
    size_t drawing;
    size_t canvas;
};

/// How much of some parts of the screen lies where a picture paints, and how much off it, in square screen pixels.
struct Footing {
    float on = 0;
    float off = 0;
    /// Around the parts that lie on it.
    Platform::Rect onArea;

    void Add(const Platform::Rect& cell, bool isOn);
};

/// A picture from another layer that lies over a control, such as a toast or an effect.
struct ControlCover {
    const DrawnImage* image;
    Platform::Rect where;
    bool stopsTouches;
};

/// Everything that the canvases draw now, in the order of drawing, with what the rules ask of it.
class Survey {
public:
    Survey();

    const std::vector<DrawnText>& Texts() const { return texts; }
    const std::vector<DrawnImage>& Images() const { return images; }
    const std::vector<ShownControl>& Controls() const { return controls; }
    const std::vector<Layer>& Layers() const { return layers; }
    /// The texts and pictures that are turned, by the turn that they share. `Texts` holds such a text by the upright
    /// rectangles around its letters; `Images` holds such a picture as one that paints nothing.
    const std::vector<TurnedSpace>& Turned() const { return turned; }

    /// The part of the screen that a canvas may use: the game's column on a wide screen.
    Platform::Rect Column(size_t canvas) const;
    /// Reference units for each screen pixel of a canvas.
    float UnitOf(size_t canvas) const;

    bool IsLayer(const DrawnImage& image) const;
    /// Whether the picture belongs to a layer laid over what was drawn at `beneath`, such as a popup's window.
    bool IsInLayer(const DrawnImage& image, size_t beneath) const;
    /// Whether the layers laid over a text, up to what is drawn at `upper`, hide it where they meet, so that it can
    /// no longer be read.
    bool IsHidden(const DrawnText& lower, size_t upper, const Platform::Rect& where) const;
    /// A control across the whole of its canvas and over half of its height answers a tap anywhere, as a story's
    /// page or a popup's veil does.
    bool IsBackdrop(const ShownControl& shown) const;
    /// The banner's strip is asked about on its own, since it stops every touch there.
    bool IsBanner(const DrawnImage& image) const;
    /// Whether a control shows square to the screen and runs, so that what lies over it or beyond the screen is out
    /// of reach of a finger; a backdrop answers a tap anywhere.
    bool IsReachable(const ShownControl& shown) const;
    /// How far a control runs past its column, in reference units, on the side where it runs most.
    std::pair<float, std::string_view> OffColumn(const ShownControl& shown) const;
    /// The first picture that another layer draws over a control, in part.
    std::optional<ControlCover> CoverOf(const ShownControl& shown) const;

    /// Whether a picture paints a part of the screen at least `coverOpacity` opaque.
    static bool Paints(const DrawnImage& image, const Platform::Rect& where);
    /// Where the parts lie on what a picture paints and where off it, read in cells about `cell` pixels wide.
    static Footing FootingOn(const DrawnImage& image, std::span<const Platform::Rect> parts, float cell);
    /// The cells of a part of the screen, about `cell` pixels wide and at most a dozen along a side.
    static std::vector<Platform::Rect> CellsOf(const Platform::Rect& where, float cell);

    /// A pop-up or a banner of the battle floats over the stage for a moment, and belongs to no plate or button
    /// that it passes.
    static bool IsMeantToLieOver(const DrawnText& text);
    static bool IsMeantToLieOver(const Platform::GameObject& object);
    static bool IsEffect(const Platform::GameObject& object);
    /// The art of the bars on either side of the game's column on a wide screen.
    static bool IsLetterBox(const Platform::GameObject& object);
    /// Whether a picture spans the whole width or the whole height of its column, as a backdrop, a band or a bar
    /// does: the ground on which the rest is drawn.
    bool IsBackground(const DrawnImage& image) const;
    /// Whether a picture is the art of a scene, such as a figure, a bust or a poster: at least a quarter of the
    /// reference screen each way. Names, plates, balloons and words are laid across it on purpose.
    bool IsSceneArt(const DrawnImage& image) const;

private:
    void Visit(Platform::Widget& widget, const Platform::Surface& surface, size_t canvas);
    void AddMask(const Platform::Mask& mask, const Platform::Surface& surface);
    /// The masks on the object and above it, the nearest first.
    std::vector<const MaskArea*> MasksAbove(const Platform::GameObject& object) const;
    void AddImage(const Platform::Image& image, const Platform::Surface& surface, size_t canvas);
    void AddText(Platform::Text& text, const Platform::Surface& surface, size_t canvas);
    /// Whether the letter shows on the screen.
    static bool AddLetter(DrawnText& drawn, const Platform::Surface& surface, const Platform::Rect& ink, float size,
                          size_t line, const std::vector<const MaskArea*>& masksAbove, bool isTicker);
    /// The space of the turn of a placement, unless it leans its axes apart.
    TurnedSpace* SpaceOf(const Platform::Placement& placement);
    void FindFaces();
    void FindLayers();

    std::vector<const Platform::Canvas*> canvases;
    /// The bottom banner's canvas, while it shows.
    const Platform::GameObject* banner = nullptr;
    size_t drawings = 0;
    std::vector<DrawnText> texts;
    std::vector<DrawnImage> images;
    std::vector<ShownControl> controls;
    std::vector<MaskArea> masks;
    std::unordered_map<const Platform::GameObject*, size_t> maskOf;
    std::unordered_map<const Platform::GameObject*, size_t> maskEdgeCounts;
    std::vector<Layer> layers;
    std::vector<TurnedSpace> turned;
};

/// The findings of the rules, in the order in which they are made.
class Report {
public:
    void Add(Fault fault, const Platform::GameObject& object, std::string measure);

    std::vector<Finding> findings;
};

} // namespace Harness::LayoutCheck
