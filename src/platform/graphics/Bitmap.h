#pragma once

#include <glm/gtc/type_precision.hpp>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

namespace Platform {

/// Red, green, blue and straight (not premultiplied) alpha.
using Pixel = glm::u8vec4;

/// A picture in main memory, top row first. It needs no graphics context and may be used on any thread.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = Pixel(0));

    /// Reads a PNG held in memory; nothing when it is damaged.
    static std::optional<Bitmap> Decode(std::span<const std::uint8_t> bytes);
    static std::optional<Bitmap> Decode(std::string_view bytes);
    /// Writes a PNG file, making its folder if need be; false when that fails.
    [[nodiscard]] bool SavePng(const std::filesystem::path& path) const;

    Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    /// Copies a picture in with its top left corner at (x, y); what falls outside is left out.
    void Paste(const Bitmap& source, int x, int y);
};

} // namespace Platform
