#pragma once

#include "platform/assets/Asset.h"
#include "platform/base/Result.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Platform {

/// Reads a clip's interleaved samples from a position of its own.
class SampleReader {
public:
    virtual ~SampleReader() = default;

    virtual void Seek(int position) = 0;
    /// Fills `values` unless the clip ends first, and returns how many it filled.
    virtual size_t Read(std::span<int16_t> values) = 0;
};

/// A mono or stereo sound. Short clips are held decoded; long ones stay compressed and are decoded as they play.
class AudioClip {
public:
    static constexpr std::string_view assetFolder = "sounds/";
    static constexpr std::string_view assetExtension = ".ogg";

    /// A sound that is missing or damaged must not take down what names it: it is logged and loads as silence.
    static Result<Asset<AudioClip>> Load(const std::string& path);
    static Result<Asset<AudioClip>> FromOgg(std::string name, std::string bytes);
    static Asset<AudioClip> FromSamples(std::string name, int frequency, int channels, std::vector<int16_t> values);

    const std::string& Name() const { return name; }
    int Frequency() const { return frequency; }
    int Channels() const { return channels; }
    /// The length in samples of one channel.
    int Samples() const { return samples; }
    float Seconds() const { return static_cast<float>(samples) / static_cast<float>(frequency); }

    /// The reader must not outlive the clip.
    std::unique_ptr<SampleReader> OpenReader() const;

private:
    std::string name;
    int frequency = 0;
    int channels = 0;
    int samples = 0;
    std::string compressed;
    std::vector<int16_t> decoded;
};

} // namespace Platform
