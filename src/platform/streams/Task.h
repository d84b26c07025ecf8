#pragma once

#include "platform/streams/Owner.h"

#include <coroutine>
#include <optional>

namespace Platform {

class TaskState;

/// A routine that runs on the frame loop. It starts at once and can `co_await` streams and other tasks:
///
///     Task QuestList::Build(std::vector<QuestData> quests)
///     {
///         for (const QuestData& quest : quests) {
///             AddRow(quest);
///             co_await AfterFrames(1);
///         }
///     }
///
/// Awaiting a stream gives its first value, or nothing if it completes without one. A task is cancelled, at the
/// wait that it is in or comes to next, when it is disposed, when what it awaits is cut off, or when its owner is
/// destroyed; a method of an `Owner` belongs to that owner, as does a function that takes one first by reference.
///
/// Take parameters by value. And g++ 12 destroys a lambda or a braced temporary inside a `co_await` expression
/// twice, so name such a stream first: `auto ready = When([this] { ... }); co_await ready;`.
class Task : public Subscription {
public:
    class promise_type;

    Task() = default;

    /// One event when the task has run to its end. A cancelled task cuts its subscribers off.
    Stream<> Finished() const;

private:
    explicit Task(std::shared_ptr<TaskState> state);

    /// Suspends the coroutine until `wait` ends; false if there is no need to.
    static bool Suspend(std::shared_ptr<TaskState> task, std::coroutine_handle<> coroutine, const Stream<>& wait);

    template <class T>
    struct Awaiter {
        Awaiter(Stream<T> stream, std::shared_ptr<TaskState> task) : stream(std::move(stream)), task(std::move(task)) {}

        bool await_ready() const { return false; }
        bool await_suspend(std::coroutine_handle<> coroutine)
        {
            const auto keep = [this](const T& first) {
                value.emplace(first);
                return Unit{};
            };
            return Suspend(task, coroutine, stream.Take(1).Select(keep));
        }
        std::optional<T> await_resume() { return std::move(value); }

        Stream<T> stream;
        std::shared_ptr<TaskState> task;
        std::optional<T> value;
    };
};

class Task::promise_type {
public:
    promise_type();
    template <class First, class... Rest>
    explicit promise_type(First& first, Rest&...) : promise_type()
    {
        if constexpr (std::is_convertible_v<std::remove_reference_t<First>*, Owner*>)
            first.Own(get_return_object());
    }

    Task get_return_object() const { return Task(state); }
    std::suspend_never initial_suspend() const { return {}; }
    std::suspend_never final_suspend() const noexcept { return {}; }
    void return_void();
    void unhandled_exception() const { throw; }

    template <class T>
    Awaiter<T> await_transform(const Stream<T>& stream) const
    {
        return Awaiter<T>(stream, state);
    }
    Awaiter<Unit> await_transform(const Task& task) const { return await_transform(task.Finished()); }

private:
    std::shared_ptr<TaskState> state;
};

} // namespace Platform
