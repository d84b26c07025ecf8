#pragma once

#include "content/bundles/AssetBundleException.h"
#include "platform/streams/Stream.h"

namespace Tessel::AssetBundle {

/// A stream that can also end in an error. Each subscription starts its operation anew; disposing one does not stop it.
template <class T>
class LoadStream {
public:
    /// The operation's end of one subscription. Nothing gets through after the first completion or error.
    struct Sink {
        /// An `AssetBundleException` that the subscriber throws ends the stream with that error.
        void Next(const T& value) const
        {
            try {
                observer.Next(value);
            } catch (const AssetBundleException& thrown) {
                Fail(thrown);
            }
        }

        void Finish(const T& last) const
        {
            Next(last);
            observer.Complete();
        }

        void Fail(const AssetBundleException& exception) const
        {
            if (observer.IsDisposed())
                return;
            observer.Dispose();
            Report(onError, exception);
        }

        ErrorCallback Failing() const
        {
            return [self = *this](const AssetBundleException& exception) { self.Fail(exception); };
        }

        Platform::Observer<T> observer;
        ErrorCallback onError;
    };

    explicit LoadStream(std::function<void(Sink)> start) : start(std::move(start)) {}

    template <class Handler>
    Platform::Subscription Subscribe(Handler onNext, ErrorCallback onError = {}, Action onCompleted = {}) const
    {
        const Platform::Observer<T> observer(Platform::Stream<T>::Adapt(std::move(onNext)), std::move(onCompleted));
        start({observer, std::move(onError)});
        return observer;
    }

    /// The same stream with its values converted.
    template <class U>
    LoadStream<U> Select(U (*convert)(const T&)) const
    {
        return LoadStream<U>([source = *this, convert](typename LoadStream<U>::Sink sink) {
            source.Subscribe([sink, convert](const T& value) { sink.Next(convert(value)); }, sink.Failing(),
                             [sink] { sink.observer.Complete(); });
        });
    }

private:
    std::function<void(Sink)> start;
};

} // namespace Tessel::AssetBundle
