/*
 * Marks the shared life token before ending the subscriptions, so one added by a disposal callback
 * is disposed at once.
 */
#include "platform/streams/Owner.h"

namespace Platform {

Owner::~Owner()
{
    *life = Life::Freed;
}

Subscription Owner::Own(Subscription subscription)
{
    if (IsDestroyed())
        subscription.Dispose();
    else
        subscriptions.Add(subscription);
    return subscription;
}

void Owner::EndLife()
{
    *life = Life::Destroyed;
    subscriptions.Clear();
}

} // namespace Platform
