#pragma once

#include "platform/base/Action.h"

#include <memory>
#include <vector>

namespace Platform {

class DisposableSet;
class Owner;
class SubscriptionState;

/// A handle to something that goes on until it is disposed. Dropping the handle cancels nothing.
class Subscription {
public:
    /// A handle to nothing, which reads as disposed.
    Subscription() = default;
    explicit Subscription(std::shared_ptr<SubscriptionState> state) : state(std::move(state)) {}
    /// A subscription that runs `onDisposed` when it ends.
    static Subscription Of(Action onDisposed = {});

    /// Ends it. Safe to repeat, and to call from inside its own callback.
    void Dispose() const;
    bool IsDisposed() const;

    /// Makes it end when the set is cleared, the owner is destroyed or the other subscription ends.
    Subscription AddTo(DisposableSet& set) const;
    Subscription AddTo(Owner& owner) const;
    Subscription AddTo(const Subscription& other) const;

protected:
    std::shared_ptr<SubscriptionState> state;
};

/// Subscriptions that end together: when the set is cleared or destroyed.
class DisposableSet {
public:
    DisposableSet() = default;
    DisposableSet(DisposableSet&&) = default;
    ~DisposableSet() { Clear(); }

    void Add(Subscription subscription);
    /// Disposes all that it holds and stays usable. Safe from inside one of their callbacks.
    void Clear();

private:
    std::vector<Subscription> subscriptions;
};

/// What a `Subscription` points to; streams and tasks derive theirs from it.
class SubscriptionState {
public:
    virtual ~SubscriptionState() = default;

protected:
    /// Called once, after the dependents have ended.
    virtual void OnDisposed() = 0;

    bool isDisposed = false;

private:
    friend class Subscription;

    DisposableSet dependents;
};

} // namespace Platform
