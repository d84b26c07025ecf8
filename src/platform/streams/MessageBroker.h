#pragma once

#include "platform/base/Singletons.h"
#include "platform/streams/Subject.h"

/// Process-wide publish and subscribe, keyed by the message's type. Delivery is at once, on the main thread.
namespace Platform::MessageBroker {

template <class Message>
struct Channel : Subject<Message> {
};

template <class Message>
void Publish(const Message& message)
{
    Singleton<Channel<Message>>().Emit(message);
}

template <class Message>
Stream<Message> Receive()
{
    return Singleton<Channel<Message>>();
}

} // namespace Platform::MessageBroker
