#include "platform/ui/Sprite.h"

#include "platform/assets/AssetFiles.h"
#include "platform/assets/Assets.h"
#include "platform/base/Log.h"
#include "platform/data/Fields.h"
#include "platform/system/Jobs.h"
#include "platform/ui/drawing/Painter.h"

#include <atomic>
#include <bit>
#include <cstring>

namespace Platform {
namespace {

/// Pictures with more pixels than this get a texture of their own.
constexpr int largestAtlasArea = 320 * 320;
constexpr int mostHalvings = 3;
constexpr int opaque = 255;
/// The columns and rows of the coarse map of a sprite's opacity.
constexpr int opacityCells = 32;
/// The file beside a folder's pictures that gives their borders and scales.
constexpr std::string_view sidecarName = "sprites";

/// Set by a tool before it loads pictures, and read by the threads that decode them.
std::atomic<bool> keepsMapsForChecks = false;

struct SidecarEntry {
    static void Describe(Fields<SidecarEntry>& fields)
    {
        fields.Require("name", &SidecarEntry::name);
        fields.Add("border", &SidecarEntry::border);
        fields.Add("scale", &SidecarEntry::scale);
    }

    std::string name;
    /// Left, top, right and bottom, in pixels.
    Vector4 border{0};
    std::optional<float> scale;
};

struct Sidecar {
    static void Describe(Fields<Sidecar>& fields)
    {
        fields.Add("scale", &Sidecar::scale);
        fields.Add("Sprite", &Sidecar::sprites);
    }

    float scale = 1;
    std::vector<SidecarEntry> sprites;
};

Result<Vector2Int> ReadPngSize(const std::string& path, std::string_view png)
{
    struct {
        char signature[16];
        std::uint8_t width[4];
        std::uint8_t height[4];
    } header{};
    std::memcpy(&header, png.data(), std::min(png.size(), sizeof header));
    const Vector2Int size(header.width[2] << 8 | header.width[3], header.height[2] << 8 | header.height[3]);
    if (std::string_view(header.signature, 4) != "\x89PNG" || size.x == 0 || size.y == 0)
        return Fail("{}: not a PNG picture", path);
    return size;
}

bool FitsAtlas(Vector2Int size)
{
    return size.x * size.y <= largestAtlasArea && std::max(size.x, size.y) <= Atlas::side / 2;
}

/// Two pixels side by side as one integer.
std::uint64_t PairAt(const Pixel* pixels)
{
    std::uint64_t pair = 0;
    std::memcpy(&pair, pixels, sizeof pair);
    return pair;
}

/// One pixel taken as both of a pair, as the last column of an odd width is.
std::uint64_t DoubledAt(const Pixel* pixel)
{
    const auto single = std::bit_cast<std::uint32_t>(*pixel);
    return single | std::uint64_t{single} << 32;
}

/// The rounded mean of a pair of pixels and the pair below it. Each channel is summed in a lane of 16 bits, so that a
/// few integer operations average all four at once, without a branch.
Pixel MeanOfSquare(std::uint64_t upper, std::uint64_t lower)
{
    constexpr std::uint64_t everyOtherChannel = 0x00FF00FF00FF00FF;
    constexpr std::uint64_t rounding = 0x00020002;
    std::uint64_t even = (upper & everyOtherChannel) + (lower & everyOtherChannel);
    std::uint64_t odd = (upper >> 8 & everyOtherChannel) + (lower >> 8 & everyOtherChannel);
    even = (even + (even >> 32) + rounding) >> 2 & everyOtherChannel;
    odd = (odd + (odd >> 32) + rounding) >> 2 & everyOtherChannel;
    return std::bit_cast<Pixel>(static_cast<std::uint32_t>(even | odd << 8));
}

} // namespace

Bitmap Halved(const Bitmap& picture)
{
    Bitmap half((picture.width + 1) / 2, (picture.height + 1) / 2);
    const int pairs = picture.width / 2;
    for (int y = 0; y < half.height; ++y) {
        const Pixel* upper = &picture.At(0, 2 * y);
        const Pixel* lower = &picture.At(0, std::min(2 * y + 1, picture.height - 1));
        Pixel* out = &half.At(0, y);
        for (int x = 0; x < pairs; ++x)
            out[x] = MeanOfSquare(PairAt(upper + 2 * x), PairAt(lower + 2 * x));
        if (picture.width % 2 != 0)
            out[pairs] = MeanOfSquare(DoubledAt(upper + 2 * pairs), DoubledAt(lower + 2 * pairs));
    }
    return half;
}

/// The decoded picture, premultiplied, at each of its sizes, and what the device holds of it.
struct Sprite::Pixels {
    struct Level {
        AtlasSlot slot;
        std::unique_ptr<Texture> texture;
        /// The pixels of this level, until a texture of its own takes them. The atlas asks for them again each time
        /// it has been cleared.
        Bitmap picture;
    };

    Pixels(Bitmap straight, const Rect& middle)
    {
        Bitmap& whole = levels[0].picture = std::move(straight);
        // A picture with no pixels has no rows to read: it is clear, and has nothing to halve.
        if (whole.width == 0 || whole.height == 0) {
            ink = {};
            isOpaque = false;
            if (keepsMapsForChecks)
                opacityMap = std::make_unique<OpacityMap>();
            return;
        }
        const Vector2 size(whole.width, whole.height);
        Rect inked{size, Vector2(0)};
        for (int y = 0; y < whole.height; ++y) {
            const auto [left, right] = PremultiplyRow(y);
            const Rect row{{left, whole.height - y - 1}, {right, whole.height - y}};
            if (!row.IsEmpty())
                inked = {glm::min(inked.min, row.min), glm::max(inked.max, row.max)};
        }
        // The pixel around the ink keeps its soft edge under filtering.
        ink = Rect{(inked.min - 1.0f) / size, (inked.max + 1.0f) / size}.Intersection({{0, 0}, {1, 1}});
        // The borders come in shares of the size, which seldom give back whole pixels exactly: a cut truncated to
        // 9.9999 would take in a row of the border.
        const auto pixelAt = [&](Vector2 shares) { return Vector2Int(glm::round(shares * size)); };
        isHollow = IsClear(pixelAt({middle.min.x, 1 - middle.max.y}), pixelAt({middle.max.x, 1 - middle.min.y}));
        if (keepsMapsForChecks)
            MapOpacity();
        // Made with the decoding, off the main thread, so that a first draw only copies the level it shows.
        for (int level = 1; level <= mostHalvings; ++level)
            levels[level].picture = Halved(levels[level - 1].picture);
    }

    /// Gives the columns from the first pixel that shows to just past the last.
    std::pair<int, int> PremultiplyRow(int y)
    {
        Bitmap& whole = levels[0].picture;
        std::pair<int, int> span{whole.width, 0};
        Pixel* row = &whole.At(0, y);
        for (int x = 0; x < whole.width; ++x) {
            Pixel& pixel = row[x];
            if (pixel.a != 0)
                span = {std::min(span.first, x), x + 1};
            if (pixel.a == opaque)
                continue;
            isOpaque = false;
            pixel = {pixel.r * pixel.a / opaque, pixel.g * pixel.a / opaque, pixel.b * pixel.a / opaque, pixel.a};
        }
        return span;
    }

    bool IsClear(Vector2Int topLeft, Vector2Int bottomRight) const
    {
        for (int y = topLeft.y; y < bottomRight.y; ++y) {
            const Pixel* row = &levels[0].picture.At(0, y);
            if (std::any_of(row + topLeft.x, row + bottomRight.x, [](Pixel pixel) { return pixel.a != 0; }))
                return false;
        }
        return true;
    }

    /// The mean alpha of each cell of a grid over the picture, from the bottom row up. A picture smaller than the
    /// grid gives each cell the pixel that it lies in.
    void MapOpacity()
    {
        const Bitmap& whole = levels[0].picture;
        opacityMap = std::make_unique<OpacityMap>();
        const auto span = [](int cell, int length) {
            const int first = cell * length / opacityCells;
            return std::pair(first, std::max(first + 1, (cell + 1) * length / opacityCells));
        };
        for (int row = 0; row < opacityCells; ++row) {
            const auto [bottom, top] = span(row, whole.height);
            for (int column = 0; column < opacityCells; ++column) {
                const auto [left, right] = span(column, whole.width);
                std::uint32_t sum = 0;
                for (int y = bottom; y < top; ++y) {
                    for (int x = left; x < right; ++x)
                        sum += whole.At(x, whole.height - 1 - y).a;
                }
                (*opacityMap)[static_cast<size_t>(row * opacityCells + column)] =
                    static_cast<std::uint8_t>(sum / static_cast<std::uint32_t>((top - bottom) * (right - left)));
            }
        }
    }

    float Opacity(const Rect& shares) const
    {
        const Rect grid{glm::clamp(shares.min, 0.0f, 1.0f) * float(opacityCells),
                        glm::clamp(shares.max, 0.0f, 1.0f) * float(opacityCells)};
        float weighed = 0;
        float area = 0;
        for (int row = std::max(0, int(grid.min.y)); row < std::min(opacityCells, int(std::ceil(grid.max.y))); ++row) {
            for (int column = std::max(0, int(grid.min.x)); column < std::min(opacityCells, int(std::ceil(grid.max.x)));
                 ++column) {
                const Rect cell{{float(column), float(row)}, {column + 1.0f, row + 1.0f}};
                const Rect both = cell.Intersection(grid);
                const float share = std::max(both.Width(), 0.0f) * std::max(both.Height(), 0.0f);
                weighed += share * (*opacityMap)[static_cast<size_t>(row * opacityCells + column)];
                area += share;
            }
        }
        return area > 0 ? weighed / area / opaque : 0;
    }

    using OpacityMap = std::array<std::uint8_t, opacityCells * opacityCells>;

    Rect ink;
    bool isOpaque = true;
    bool isHollow = false;
    /// Only where a tool has asked for the maps.
    std::unique_ptr<OpacityMap> opacityMap;
    std::atomic<bool> isMapMissingLogged = false;
    std::array<Level, mostHalvings + 1> levels;
};

Result<Asset<Sprite>> Sprite::Load(const std::string& path)
{
    auto png = AssetFiles::Read(path);
    const auto size = png ? ReadPngSize(path, *png) : png.Error();
    if (!size)
        return size.Error();
    const auto sprite = std::make_shared<Sprite>(path, std::move(*png), *size);
    if (const Status status = sprite->ReadSidecar(); !status)
        return status.Error();
    // Decoding is kept off the main thread, which does it only for a picture that is drawn before its turn.
    if (Painter::IsInUse() && Jobs::IsInsideJob())
        sprite->Decoded();
    else if (Painter::IsInUse())
        Jobs::Run(Jobs::Lane::Assets, [sprite] { sprite->Decoded(); }, {});
    return Asset<Sprite>(sprite);
}

Sprite::Sprite(Bitmap bitmap)
    : pixelSize(bitmap.width, bitmap.height), pixels(std::make_unique<Pixels>(std::move(bitmap), middle))
{
}

Sprite::Sprite(std::string path, std::string png, Vector2Int pixelSize)
    : path(std::move(path)), png(std::move(png)), pixelSize(pixelSize)
{
}

Sprite::~Sprite() = default;

const Rect& Sprite::Ink() const
{
    return Decoded().ink;
}

bool Sprite::IsOpaque() const
{
    return Decoded().isOpaque;
}

bool Sprite::IsHollow() const
{
    return Decoded().isHollow;
}

void Sprite::KeepMapsForChecks(bool keep)
{
    keepsMapsForChecks = keep;
}

float Sprite::Opacity(const Rect& shares) const
{
    Pixels& decoded = Decoded();
    if (decoded.opacityMap)
        return decoded.Opacity(shares);
    if (!decoded.isMapMissingLogged.exchange(true))
        Log::Error("{}: its opacity is read, but no map of it was asked for before it was decoded", path);
    return 1;
}

TextureArea Sprite::Area(Painter& painter, float screenPixelsPerUnit) const
{
    int halvings = 0;
    while (halvings < mostHalvings && screenPixelsPerUnit * (2 << halvings) <= pixelsPerUnit)
        ++halvings;
    Pixels::Level& level = Decoded().levels[halvings];
    if (FitsAtlas(pixelSize >> halvings))
        return painter.InAtlas(level.slot, [&]() -> const Bitmap& { return level.picture; });
    // The device keeps the pixels of a texture of its own, so they are not held twice.
    if (!level.texture)
        level.texture = std::make_unique<Texture>(std::move(level.picture));
    return {level.texture.get(), {{0, 1}, {1, 0}}};
}

Status Sprite::ReadSidecar()
{
    const std::filesystem::path file(path);
    const std::string folder = file.parent_path().string() + "/";
    const std::string sidecarPath = fmt::format("{}{}{}", folder, sidecarName, AssetTypeOf<Sidecar>().extension);
    if (!AssetFiles::Exists(sidecarPath))
        return {};
    // Every picture of the folder reads the same file, so it is read once.
    const auto loaded = Assets::TryLoadFrom<Sidecar>(folder, sidecarName);
    if (!loaded)
        return loaded.Error();
    const Sidecar& sidecar = **loaded;
    pixelsPerUnit = sidecar.scale;
    const auto entry = std::ranges::find(sidecar.sprites, file.stem().string(), &SidecarEntry::name);
    if (entry != sidecar.sprites.end()) {
        const Vector4 border = entry->border / Vector4(pixelSize, pixelSize);
        pixelsPerUnit = entry->scale.value_or(sidecar.scale);
        middle = {{border.x, border.w}, {1 - border.z, 1 - border.y}};
    }
    if (pixelsPerUnit <= 0 || middle.IsEmpty() || middle.Intersection({{0, 0}, {1, 1}}) != middle)
        return Fail("{}: the scale or the border does not suit {}", sidecarPath, path);
    return {};
}

Sprite::Pixels& Sprite::Decoded() const
{
    std::call_once(decoding, [this] {
        if (pixels)
            return;
        auto bitmap = Bitmap::Decode(std::exchange(png, {}));
        if (!bitmap)
            Log::Error("{}: the picture is damaged", path);
        pixels = std::make_unique<Pixels>(bitmap ? std::move(*bitmap) : Bitmap(1, 1), middle);
    });
    return *pixels;
}

} // namespace Platform
