/*
 * Implements disposal, which spreads from a subscription to its dependents. A state is flagged
 * first, then its dependents end, then its own hook runs. Sets and owners reach the same path
 * through Dispose.
 */
#include "platform/streams/Subscription.h"

#include "platform/streams/Owner.h"

namespace Platform {
namespace {

class ActionState : public SubscriptionState {
public:
    explicit ActionState(Action action) : action(std::move(action)) {}

private:
    void OnDisposed() override { CallOnce(action); }

    Action action;
};

} // namespace

Subscription Subscription::Of(Action onDisposed)
{
    return Subscription(std::make_shared<ActionState>(std::move(onDisposed)));
}

void Subscription::Dispose() const
{
    if (IsDisposed())
        return;
    // This handle may itself be captured by a callback that is about to be released.
    const auto keptAlive = state;
    // Setting the flag before any callback makes a nested Dispose return at once. Two
    // subscriptions may therefore depend on each other, as Stream::Pipe links them.
    keptAlive->isDisposed = true;
    keptAlive->dependents.Clear();
    keptAlive->OnDisposed();
}

bool Subscription::IsDisposed() const
{
    return !state || state->isDisposed;
}

Subscription Subscription::AddTo(DisposableSet& set) const
{
    set.Add(*this);
    return *this;
}

Subscription Subscription::AddTo(Owner& owner) const
{
    return owner.Own(*this);
}

Subscription Subscription::AddTo(const Subscription& other) const
{
    // Joining something already over ends this one now, as its dependents will not be cleared
    // again.
    if (other.IsDisposed())
        Dispose();
    else
        other.state->dependents.Add(*this);
    return *this;
}

void DisposableSet::Add(Subscription subscription)
{
    // A long-lived set would otherwise collect every timer that ever ran.
    if (subscriptions.size() == subscriptions.capacity())
        std::erase_if(subscriptions, [](const Subscription& held) { return held.IsDisposed(); });
    subscriptions.push_back(std::move(subscription));
}

void DisposableSet::Clear()
{
    // The list is moved out first, so a callback may add to the set without disturbing the loop;
    // what it adds stays held.
    for (const Subscription& subscription : std::exchange(subscriptions, {}))
        subscription.Dispose();
}

} // namespace Platform
