#pragma once

#include "platform/streams/Subscription.h"

#include <concepts>
#include <type_traits>

namespace Platform {

/// The value of a stream whose events carry nothing.
struct Unit {};

/// Calls a handler with the value, or with nothing if that is what it takes.
template <class Handler, class T>
decltype(auto) Deliver(Handler& handler, const T& value)
{
    if constexpr (std::invocable<Handler&, const T&>)
        return handler(value);
    else
        return handler();
}

/// The receiving end of one subscription: a source sends it values, then perhaps a completion.
template <class T = Unit>
class Observer : public Subscription {
public:
    Observer(std::function<void(const T&)> onNext, Action onCompleted)
        : Subscription(std::make_shared<State>(std::move(onNext), std::move(onCompleted)))
    {
    }

    void Next(const T& value = {}) const
    {
        if (!IsDisposed())
            std::static_pointer_cast<State>(state)->Next(value);
    }

    /// Tells the subscriber that nothing more will come, and ends the subscription.
    void Complete() const
    {
        if (IsDisposed())
            return;
        const Subscription self = *this;
        CallOnce(static_cast<State&>(*state).onCompleted);
        self.Dispose();
    }

private:
    struct State : SubscriptionState {
        State(std::function<void(const T&)> onNext, Action onCompleted)
            : onNext(std::move(onNext)), onCompleted(std::move(onCompleted))
        {
        }

        void Next(const T& value)
        {
            ++callsUnderWay;
            Call(onNext, value);
            if (--callsUnderWay == 0 && isDisposed)
                OnDisposed();
        }

        // A callback that ends its own subscription keeps its captures until it has returned.
        void OnDisposed() override
        {
            onCompleted = nullptr;
            if (callsUnderWay == 0)
                onNext = nullptr;
        }

        std::function<void(const T&)> onNext;
        Action onCompleted;
        int callsUnderWay = 0;
    };
};

/// A sequence of events. It is only a recipe: each subscription starts it afresh.
template <class T = Unit>
class Stream {
public:
    using Value = T;

    /// `start` is called for each subscription and feeds its observer.
    explicit Stream(std::function<void(Observer<T>)> start) : start(std::move(start)) {}

    /// A stream that completes at once.
    static Stream Empty()
    {
        return Stream([](Observer<T> observer) { observer.Complete(); });
    }

    /// A stream that gives one value and completes, both at once.
    static Stream Return(T value = {})
    {
        return Stream([value](Observer<T> observer) {
            observer.Next(value);
            observer.Complete();
        });
    }

    /// `onNext` may take the value or nothing. A subscription that is disposed never calls `onCompleted`.
    template <class Handler>
    Subscription Subscribe(Handler onNext, Action onCompleted = {}) const
    {
        const Observer<T> observer(Adapt(std::move(onNext)), std::move(onCompleted));
        Feed(observer);
        return observer;
    }

    /// Starts the stream for an observer that already exists.
    void Feed(const Observer<T>& observer) const
    {
        if (!observer.IsDisposed())
            start(observer);
    }

    /// The values that pass the test. Each subscription has its own copy of `test`, so it may keep state.
    template <class Test>
    Stream Where(Test test) const
    {
        return Pipe<T>([test](const T& value, const Observer<T>& out) mutable {
            if (Deliver(test, value))
                out.Next(value);
        });
    }

    template <class Convert>
    auto Select(Convert convert) const
    {
        using U = std::remove_cvref_t<decltype(Deliver(convert, std::declval<const T&>()))>;
        return Pipe<U>(
            [convert](const T& value, const Observer<U>& out) mutable { out.Next(Deliver(convert, value)); });
    }

    Stream<> AsUnit() const
    {
        return Select([] { return Unit{}; });
    }

    /// The first `count` values, then completion.
    Stream Take(int count) const
    {
        return count <= 0 ? Empty() : Pipe<T>([count](const T& value, const Observer<T>& out) mutable {
            if (--count >= 0)
                out.Next(value);
            if (count == 0)
                out.Complete();
        });
    }

    /// Completes, without that value, at the first value that fails the test.
    template <class Test>
    Stream TakeWhile(Test test) const
    {
        return Pipe<T>([test](const T& value, const Observer<T>& out) mutable {
            if (Deliver(test, value))
                out.Next(value);
            else
                out.Complete();
        });
    }

    Stream Skip(int count) const
    {
        return Where([count]() mutable { return count == 0 || (--count, false); });
    }

    /// The building block of operators: `step(value, out)` sends what it likes to `out`.
    template <class U, class Step>
    Stream<U> Pipe(Step step) const
    {
        return Stream<U>([source = *this, step](Observer<U> out) {
            const Observer<T> in([step = step, out](const T& value) mutable { step(value, out); },
                                 [out] { out.Complete(); });
            in.AddTo(out);
            out.AddTo(in);
            source.Feed(in);
        });
    }

    /// A handler of either form as one that takes the value.
    template <class Handler>
    static std::function<void(const T&)> Adapt(Handler handler)
    {
        if constexpr (std::is_null_pointer_v<Handler>) {
            return nullptr;
        } else {
            if constexpr (requires { handler.target_type(); }) {
                if (!handler)
                    return nullptr;
            }
            return [handler = std::move(handler)](const T& value) mutable { Deliver(handler, value); };
        }
    }

private:
    std::function<void(Observer<T>)> start;
};

/// Gives one value and completes when all the streams have completed; at once when there are none.
Stream<> WhenAll(std::vector<Stream<>> streams);

/// The stream of an operation that reports through a callback: one value when it calls back, then completion.
Stream<> FromCallback(std::function<void(Action onCompleted)> operation);

} // namespace Platform
