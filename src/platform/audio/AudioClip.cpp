/*
 * Turns Ogg Vorbis bytes or raw samples into shared clips, and clips into readers that hand out
 * 16-bit samples. Loading examines the compressed bytes with a reader, then either keeps them or
 * decodes them all, and which of the two a clip holds decides the reader it later opens. Both
 * readers only view the clip's storage and keep a position of their own, so several can run over
 * one clip.
 */
#include "platform/audio/AudioClip.h"

#include "platform/assets/AssetFiles.h"
#include "platform/base/Log.h"

#include <algorithm>
#include <bit>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

namespace Platform {
namespace {

constexpr float longestDecodedSeconds = 5;
constexpr int silenceFrequency = 8000;
constexpr size_t silenceSamples = 800;

class DecodedReader : public SampleReader {
public:
    DecodedReader(std::span<const int16_t> source, int channelCount) : all(source), rest(source), channels(channelCount)
    {
    }

    void Seek(int position) override
    {
        // A position counts samples of one channel, so it is scaled to interleaved values:
        // position 100 in stereo starts at value 200. The clamp turns a position past the end into
        // an empty rest.
        rest = all.subspan(std::min(all.size(), static_cast<size_t>(position) * static_cast<size_t>(channels)));
    }

    size_t Read(std::span<int16_t> values) override
    {
        const size_t count = std::min(values.size(), rest.size());
        std::ranges::copy(rest.first(count), values.begin());
        rest = rest.subspan(count);
        return count;
    }

private:
    std::span<const int16_t> all;
    std::span<const int16_t> rest;
    int channels;
};

class OggReader : public SampleReader {
public:
    explicit OggReader(std::string_view source) : bytes(source)
    {
        // The reader passes itself as the data source, so the callbacks already use `bytes` and
        // `offset` during this call. There is no close callback, as the bytes belong to the clip.
        isOpen = ov_open_callbacks(this, &file, nullptr, 0, {ReadBytes, SeekBytes, nullptr, TellBytes}) == 0;
    }
    // Vorbisfile keeps the pointer to this object, so a copy would go on reading through the
    // original.
    OggReader(const OggReader&) = delete;
    OggReader& operator=(const OggReader&) = delete;
    ~OggReader() override
    {
        if (isOpen)
            ov_clear(&file);
    }

    bool IsPlayable() { return isOpen && ov_streams(&file) == 1 && Channels() <= 2 && Samples() > 0; }
    int Frequency() { return static_cast<int>(ov_info(&file, 0)->rate); }
    int Channels() { return ov_info(&file, 0)->channels; }
    int Samples() { return static_cast<int>(ov_pcm_total(&file, 0)); }

    void Seek(int position) override { ov_pcm_seek(&file, position); }

    size_t Read(std::span<int16_t> values) override
    {
        constexpr int isBigEndian = std::endian::native == std::endian::big;
        constexpr int isSigned = 1;
        size_t filled = 0;
        while (filled < values.size()) {
            const auto rest = values.subspan(filled);
            // One call may deliver less than was asked and returns a count of bytes, hence the
            // loop and the division.
            const long count = ov_read(&file, reinterpret_cast<char*>(rest.data()), static_cast<int>(rest.size_bytes()),
                                       isBigEndian, sizeof(int16_t), isSigned, nullptr);
            // A hole is a gap in the data that the decoder can get past. Zero is the end and other
            // negative values are errors; both leave the result short.
            if (count == OV_HOLE)
                continue;
            if (count <= 0)
                break;
            filled += static_cast<size_t>(count) / sizeof(int16_t);
        }
        return filled;
    }

private:
    static size_t ReadBytes(void* target, size_t size, size_t count, void* source)
    {
        auto& self = *static_cast<OggReader*>(source);
        const size_t copied = self.bytes.copy(static_cast<char*>(target), size * count, self.offset);
        self.offset += copied;
        return copied / size;
    }

    static int SeekBytes(void* source, ogg_int64_t distance, int whence)
    {
        auto& self = *static_cast<OggReader*>(source);
        const size_t origin = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? self.offset : self.bytes.size();
        const ogg_int64_t target = static_cast<ogg_int64_t>(origin) + distance;
        // The end itself is a valid target, since vorbisfile seeks there to learn the length.
        // Refusing anything beyond keeps `offset` within the bytes; otherwise `copy` would throw.
        if (target < 0 || target > std::ssize(self.bytes))
            return -1;
        self.offset = static_cast<size_t>(target);
        return 0;
    }

    static long TellBytes(void* source) { return static_cast<long>(static_cast<OggReader*>(source)->offset); }

    std::string_view bytes;
    size_t offset = 0;
    OggVorbis_File file{};
    bool isOpen = false;
};

} // namespace

Result<Asset<AudioClip>> AudioClip::Load(const std::string& path)
{
    auto bytes = AssetFiles::Read(path);
    const auto clip = bytes ? FromOgg(path, std::move(*bytes)) : bytes.Error();
    if (clip)
        return clip;
    Log::Warning("{}", clip.Reason());
    // 800 samples at 8000 Hz make a tenth of a second of silence.
    return FromSamples(path, silenceFrequency, 1, std::vector<int16_t>(silenceSamples));
}

Result<Asset<AudioClip>> AudioClip::FromOgg(std::string name, std::string bytes)
{
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    clip->compressed = std::move(bytes);

    OggReader reader(clip->compressed);
    if (!reader.IsPlayable())
        return Fail("{}: not a mono or stereo Ogg Vorbis file", clip->name);
    clip->frequency = reader.Frequency();
    clip->channels = reader.Channels();
    clip->samples = reader.Samples();
    // Exactly five seconds is still decoded: at 44100 Hz, 220500 samples are, while 220501 stay
    // compressed.
    if (clip->Seconds() > longestDecodedSeconds)
        return clip;

    std::vector<int16_t> values(static_cast<size_t>(clip->samples * clip->channels));
    reader.Read(values);
    // The new clip has no compressed bytes, which is how `OpenReader` tells the two kinds apart.
    return FromSamples(clip->name, clip->frequency, clip->channels, std::move(values));
}

Asset<AudioClip> AudioClip::FromSamples(std::string name, int frequency, int channels, std::vector<int16_t> values)
{
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    clip->frequency = frequency;
    clip->channels = channels;
    clip->samples = static_cast<int>(values.size()) / channels;
    clip->decoded = std::move(values);
    return clip;
}

std::unique_ptr<SampleReader> AudioClip::OpenReader() const
{
    if (compressed.empty())
        return std::make_unique<DecodedReader>(decoded, channels);
    return std::make_unique<OggReader>(compressed);
}

} // namespace Platform
