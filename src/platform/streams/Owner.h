#pragma once

#include "platform/base/Ref.h"
#include "platform/streams/FrameStreams.h"

namespace Platform {

/// Something with a life that others can follow: a `Ref` to it turns empty, and the subscriptions and tasks that it
/// owns end, when it is destroyed. Objects and components are owners, and so may any plain class be.
class Owner {
public:
    Owner() = default;
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    virtual ~Owner();

    bool IsDestroyed() const { return *life != Life::Alive; }
    std::shared_ptr<const Life> LifeToken() const { return life; }

    /// Makes the subscription end with this owner.
    Subscription Own(Subscription subscription);

    /// Subscribes for as long as this owner lives, so the handlers may capture `this`.
    template <class T, class Handler>
    Subscription Listen(const Stream<T>& stream, Handler onNext, Action onCompleted = {})
    {
        const Observer<T> observer(Stream<T>::Adapt(std::move(onNext)), std::move(onCompleted));
        Own(observer);
        stream.Feed(observer);
        return observer;
    }

    /// Calls `handle` with what `read` gives, now and after each change, for as long as this owner lives.
    template <class Read, class Handler>
    Subscription Watch(Read read, Handler handle)
    {
        return Listen(EveryValueChanged(std::move(read)), std::move(handle));
    }

    /// A callback to hand to others, which does nothing once this owner is destroyed. It wraps a method of the
    /// owner, `Bound(&Shop::Refresh)`, or a lambda that captures it.
    template <class Callback>
    auto Bound(Callback callback)
    {
        return [ token = LifeToken(),
                 callback ]<class... Args>(Args && ... args) mutable requires std::invocable<Callback&, Args...>
        {
            if (*token == Life::Alive)
                callback(std::forward<Args>(args)...);
        };
    }

    template <class Self, class Returned, class... Params>
    auto Bound(Returned (Self::*method)(Params...))
    {
        return Bound([self = static_cast<Self*>(this), method](Params... args) {
            (self->*method)(std::forward<Params>(args)...);
        });
    }

protected:
    /// Empties the handles and ends the subscriptions, ahead of the destructor.
    void EndLife();

private:
    std::shared_ptr<Life> life = std::make_shared<Life>(Life::Alive);
    DisposableSet subscriptions;
};

} // namespace Platform
