#pragma once

#include "platform/audio/AudioDevice.h"
#include "platform/audio/SoundOutput.h"

#include <cmath>
#include <numbers>

/// Test signals, and ways to listen to what the loopback device has mixed.
namespace Loopback {

inline constexpr int frequency = Platform::SoundOutput::loopbackFrequency;
inline constexpr float toneLevel = 0.5f;

/// A steady stereo tone whose period divides every hundredth of a second.
inline Platform::Asset<Platform::AudioClip> Tone(std::string name, float seconds)
{
    constexpr int period = 147;
    std::vector<int16_t> values;
    for (int i = 0; i < static_cast<int>(seconds * frequency); ++i)
        values.insert(values.end(), 2,
                      static_cast<int16_t>(32767 * toneLevel * std::sin(2 * std::numbers::pi * i / period)));
    return Platform::AudioClip::FromSamples(std::move(name), frequency, 2, std::move(values));
}

/// The loudest value of each hundredth of a second from `from` seconds on, as a share of the tone's level.
inline std::vector<float> Envelope(float from)
{
    constexpr size_t window = 2 * frequency / 100;
    const std::span recording = Platform::AudioDevice::Current().Recording();
    std::vector<float> peaks;
    for (auto start = static_cast<size_t>(from * 100) * window; start + window <= recording.size(); start += window)
        peaks.push_back(std::ranges::max(recording.subspan(start, window)) / toneLevel);
    return peaks;
}

} // namespace Loopback
