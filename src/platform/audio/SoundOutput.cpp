/*
 * Plays clips through OpenAL by keeping a queue of decoded chunks ahead of what is heard. Each
 * playback owns a source and a ring of buffers; as it advances it takes back the played buffers
 * and refills them, or restarts the source if the queue ran dry. The output owns the device and
 * its context, and playbacks share in owning the output, so the context outlives their sources.
 */
#include "platform/audio/SoundOutput.h"

#include <algorithm>
#include <array>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

namespace Platform {
namespace {

// The queue is refilled on the main thread, so it holds about two seconds: enough to ride out a scene load.
constexpr int chunkSamples = 8192;
// At 44100 Hz and normal pitch, 12 * 8192 samples last about 2.2 seconds; a higher pitch drains
// them sooner.
constexpr size_t chunkCount = 12;

/// Feeds a clip to an OpenAL source through a ring of buffers.
class StreamedPlayback : public Playback {
public:
    StreamedPlayback(std::shared_ptr<SoundOutput> owner, ALuint newSource, Asset<AudioClip> newClip, int start,
                     const PlaybackMix& mix)
        : output(std::move(owner)), clip(std::move(newClip)), reader(clip->OpenReader()), source(newSource)
    {
        for (Chunk& chunk : chunks)
            alGenBuffers(1, &chunk.buffer);
        // Distance is already part of the gain; the position only pans.
        alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
        alSourcef(source, AL_ROLLOFF_FACTOR, 0);
        alSourcei(source, AL_DIRECT_CHANNELS_SOFT, clip->Channels() == 2);
        // The mix goes first, because filling the queue depends on `isLooping`.
        Apply(mix);
        PlayFrom(start);
    }

    StreamedPlayback(const StreamedPlayback&) = delete;
    StreamedPlayback& operator=(const StreamedPlayback&) = delete;

    ~StreamedPlayback() override
    {
        // OpenAL refuses to delete a buffer that is still queued, so the source goes first.
        alSourceStop(source);
        alDeleteSources(1, &source);
        for (const Chunk& chunk : chunks)
            alDeleteBuffers(1, &chunk.buffer);
    }

    void SetMix(const PlaybackMix& mix) override
    {
        // The queue may already run past the end into the next lap. Refilling from the position
        // being heard throws that lap away. Turning looping on needs no restart, as later chunks
        // simply carry on from the beginning.
        const bool mayHoldAnotherLap = isLooping && !mix.isLooping;
        Apply(mix);
        if (mayHoldAnotherLap)
            PlayFrom(Position());
    }

    void Advance(float) override
    {
        if (!IsStopped()) {
            DropPlayedChunks();
            QueueChunks();
        } else if (!IsOver()) {
            PlayFrom(nextSample); // A very long frame drained the queue.
        }
    }

    int Position() const override
    {
        // The offset counts from the head of the queue, so it is walked through the chunks. If a
        // looping clip of 10000 samples is queued from its start, the chunks hold 8192, 1808 and
        // again 8192 samples; offset 12000 passes the first two and lands in the third, which
        // starts at 0, so the position is 2000.
        int offset = Query(AL_SAMPLE_OFFSET);
        // Asked second, because the offset of a source that has just stopped reads 0.
        if (IsStopped())
            return nextSample;
        for (size_t index = firstChunk; index < endChunk; ++index) {
            const Chunk& chunk = chunks[index % chunkCount];
            if (offset < chunk.samples)
                return chunk.start + offset;
            offset -= chunk.samples;
        }
        return nextSample;
    }

    // A stopped source alone may just mean a drained queue. While looping is on, this stays false.
    bool IsOver() const override { return !HasMoreToQueue() && IsStopped(); }

private:
    struct Chunk {
        ALuint buffer = 0;
        int start = 0;
        int samples = 0;
    };

    int Query(ALenum property) const
    {
        ALint value = 0;
        alGetSourcei(source, property, &value);
        return value;
    }

    bool IsStopped() const { return Query(AL_SOURCE_STATE) != AL_PLAYING; }
    bool HasMoreToQueue() const { return isLooping || nextSample < clip->Samples(); }

    void Apply(const PlaybackMix& mix)
    {
        isLooping = mix.isLooping;
        alSourcef(source, AL_GAIN, mix.gain);
        alSourcef(source, AL_PITCH, mix.pitch);
        alSource3f(source, AL_POSITION, mix.direction.x, mix.direction.y, -mix.direction.z); // OpenAL is right-handed.
    }

    void PlayFrom(int position)
    {
        alSourceStop(source);
        // Detaching needs a stopped source and releases all its buffers at once; moving
        // `firstChunk` up to `endChunk` records that.
        alSourcei(source, AL_BUFFER, 0);
        firstChunk = endChunk;
        Seek(position);
        QueueChunks();
        alSourcePlay(source);
    }

    void Seek(int position)
    {
        reader->Seek(position);
        nextSample = position;
    }

    void DropPlayedChunks()
    {
        for (int played = Query(AL_BUFFERS_PROCESSED); played > 0; --played) {
            ALuint buffer = 0;
            alSourceUnqueueBuffers(source, 1, &buffer);
            // This must match every unqueued buffer, or `Position` would measure the offset
            // against the wrong chunk.
            ++firstChunk;
        }
    }

    void QueueChunks()
    {
        // Both counters only grow and the remainder picks the slot, so their difference is the
        // number of queued chunks. While it is below the size of the ring, the next slot's buffer
        // is not queued and may be refilled.
        while (endChunk - firstChunk < chunkCount && HasMoreToQueue()) {
            if (nextSample >= clip->Samples())
                Seek(0);
            QueueChunk(chunks[endChunk++ % chunkCount]);
        }
    }

    void QueueChunk(Chunk& chunk)
    {
        chunk.start = nextSample;
        chunk.samples = std::min(chunkSamples, clip->Samples() - nextSample);
        nextSample += chunk.samples;

        // What a damaged file fails to deliver stays silent, so that positions hold.
        std::array<int16_t, chunkSamples * 2> storage{};
        const auto values = std::span(storage).first(static_cast<size_t>(chunk.samples * clip->Channels()));
        reader->Read(values);
        // OpenAL copies the samples here, so the local storage may go afterwards.
        alBufferData(chunk.buffer, clip->Channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, values.data(),
                     static_cast<ALsizei>(values.size_bytes()), clip->Frequency());
        alSourceQueueBuffers(source, 1, &chunk.buffer);
    }

    std::shared_ptr<SoundOutput> output;
    Asset<AudioClip> clip;
    // Views the clip's storage, so it is declared after the clip and thus destroyed before it.
    std::unique_ptr<SampleReader> reader;
    ALuint source;
    std::array<Chunk, chunkCount> chunks;
    size_t firstChunk = 0;
    size_t endChunk = 0;
    int nextSample = 0;
    bool isLooping = false;
};

class OpenAlOutput : public SoundOutput, public std::enable_shared_from_this<OpenAlOutput> {
public:
    static std::shared_ptr<SoundOutput> Open(ALCdevice* openedDevice, const ALCint* attributes)
    {
        if (!openedDevice)
            return nullptr;
        auto output = std::make_shared<OpenAlOutput>();
        // The device is owned from here on, so it is closed even if the context fails.
        output->device.reset(openedDevice);
        output->context.reset(alcCreateContext(openedDevice, attributes));
        return output->context && alcMakeContextCurrent(output->context.get()) ? output : nullptr;
    }

    std::unique_ptr<Playback> Play(Asset<AudioClip> clip, int start, const PlaybackMix& mix) override
    {
        ALuint source = 0;
        alGenSources(1, &source);
        if (source == 0)
            return nullptr;
        return std::make_unique<StreamedPlayback>(shared_from_this(), source, std::move(clip), start, mix);
    }

    void Render(std::span<float> values) override
    {
        alcRenderSamplesSOFT(device.get(), values.data(), static_cast<ALCsizei>(values.size() / 2));
    }

private:
    struct Closer {
        void operator()(ALCdevice* closing) const { alcCloseDevice(closing); }
        void operator()(ALCcontext* closing) const
        {
            // When one output replaces another, the new context is already current by the time the
            // old one closes, and must stay so.
            if (alcGetCurrentContext() == closing)
                alcMakeContextCurrent(nullptr);
            alcDestroyContext(closing);
        }
    };

    // Members are destroyed in reverse order, so the context goes before its device, as OpenAL
    // requires.
    std::unique_ptr<ALCdevice, Closer> device;
    std::unique_ptr<ALCcontext, Closer> context;
};

} // namespace

std::shared_ptr<SoundOutput> SoundOutput::OpenSpeakers()
{
    return OpenAlOutput::Open(alcOpenDevice(nullptr), nullptr);
}

std::shared_ptr<SoundOutput> SoundOutput::OpenLoopback()
{
    // clang-format off
    constexpr ALCint attributes[] = {
        ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
        ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
        ALC_FREQUENCY, loopbackFrequency,
        0,
    };
    // clang-format on
    return OpenAlOutput::Open(alcLoopbackOpenDeviceSOFT(nullptr), attributes);
}

} // namespace Platform
