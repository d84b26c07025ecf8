/*
 * Builds streams that end by feeding a one-value stream to the waiting observer.
 */
#include "platform/streams/Stream.h"

namespace Platform {

Stream<> WhenAll(std::vector<Stream<>> streams)
{
    if (streams.empty())
        return Stream<>::Return();
    return Stream<>([streams = std::move(streams)](Observer<> out) {
        // Counting starts at the full number, so streams that complete during the loop below
        // cannot finish early. One that is cut off never counts, and then no value comes.
        const auto onOneCompleted = [out, remaining = std::make_shared<size_t>(streams.size())] {
            if (--*remaining == 0)
                Stream<>::Return().Feed(out);
        };
        for (const Stream<>& stream : streams)
            stream.Subscribe(nullptr, onOneCompleted).AddTo(out);
    });
}

Stream<> FromCallback(std::function<void(Action)> operation)
{
    return Stream<>(
        [operation = std::move(operation)](Observer<> out) { operation([out] { Stream<>::Return().Feed(out); }); });
}

} // namespace Platform
