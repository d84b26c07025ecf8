/*
 * Moves pictures between PNG data and a tightly packed array of RGBA pixels, and copies one
 * picture into another. Both `Decode` overloads wrap the caller's bytes in a stream and hand it to
 * `Read`, which closes it. SDL surfaces serve only as go-betweens and are freed on every way out.
 */
#include "platform/graphics/Bitmap.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace Platform {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// A local static is initialised once, and other threads that arrive meanwhile wait for it.
void EnsureCodec()
{
    // The library's own lazy start is not safe when two loader threads race for it.
    [[maybe_unused]] static const int codecs = IMG_Init(IMG_INIT_PNG);
}

std::optional<Bitmap> Read(SDL_RWops* stream)
{
    if (!stream)
        return std::nullopt;
    EnsureCodec();
    const Surface decoded(IMG_LoadPNG_RW(stream), SDL_FreeSurface);
    SDL_RWclose(stream);
    if (!decoded)
        return std::nullopt;
    // A PNG may decode to a palette or to three channels; this format gives the bytes r, g, b, a,
    // as `Pixel` has them.
    const Surface rgba(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!rgba)
        return std::nullopt;

    Bitmap bitmap(rgba->w, rgba->h);
    const auto* rows = static_cast<const std::uint8_t*>(rgba->pixels);
    // Rows are copied singly because a surface may pad them, so `pitch` can exceed four bytes
    // times the width.
    for (int y = 0; y < bitmap.height; ++y)
        std::memcpy(&bitmap.At(0, y).r, rows + std::ptrdiff_t{y} * rgba->pitch, bitmap.width * sizeof(Pixel));
    return bitmap;
}

} // namespace

Bitmap::Bitmap(int width, int height, Pixel fill)
    : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill)
{
}

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes)
{
    return Read(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
}

std::optional<Bitmap> Bitmap::Decode(std::span<const std::uint8_t> bytes)
{
    return Read(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
}

bool Bitmap::SavePng(const std::filesystem::path& path) const
{
    EnsureCodec();
    std::error_code ignored; // A folder that cannot be made shows as a failed write.
    std::filesystem::create_directories(path.parent_path(), ignored);
    constexpr int pixelSize = sizeof(Pixel);
    // The surface borrows `pixels` and does not free them; the cast is there because SDL takes a
    // non-const pointer.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels.data()), width, height,
                                                             8 * pixelSize, width * pixelSize, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

void Bitmap::Paste(const Bitmap& source, int x, int y)
{
    // Columns are clipped in the source's coordinates: a source 10 wide at x = -3 in a picture 8
    // wide gives left 3 and right 10, so columns 3 to 9 land on 0 to 6. Pixels are replaced, not
    // blended.
    const int left = std::max(0, -x);
    const int right = std::min(source.width, width - x);
    if (left >= right)
        return;
    for (int row = std::max(0, -y); row < std::min(source.height, height - y); ++row)
        std::copy_n(&source.At(left, row), right - left, &At(x + left, y + row));
}

} // namespace Platform
