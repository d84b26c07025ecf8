/*
 * Ties a coroutine to a subscription, so that disposing the task destroys the coroutine at a wait.
 * Suspend links the task and its current wait both ways: ending the task ends the wait, and a wait
 * cut off without completing ends the task. Running to the end goes through return_void, which
 * notifies subscribers before disposing.
 */
#include "platform/streams/Task.h"

#include "platform/streams/Subject.h"

namespace Platform {

class TaskState : public SubscriptionState {
public:
    /// Set only while the coroutine is suspended: a running one cannot be destroyed.
    std::coroutine_handle<> suspended;
    bool hasFinished = false;
    Subject<> finished;

private:
    void OnDisposed() override
    {
        if (suspended)
            std::exchange(suspended, {}).destroy();
        finished.Clear();
    }
};

Task::Task(std::shared_ptr<TaskState> state) : Subscription(std::move(state)) {}

Stream<> Task::Finished() const
{
    return Stream<>([task = std::static_pointer_cast<TaskState>(state)](Observer<> out) {
        // A finished task is also disposed, so this test must come first.
        if (!task || task->hasFinished)
            Stream<>::Return().Feed(out);
        else if (Task(task).IsDisposed())
            out.Dispose();
        else
            task->finished.Take(1).Feed(out);
    });
}

bool Task::Suspend(std::shared_ptr<TaskState> task, std::coroutine_handle<> coroutine, const Stream<>& wait)
{
    const Task self(task);
    const auto isOver = std::make_shared<bool>(false);
    const Observer<> waiting(nullptr, [task, isOver] {
        *isOver = true;
        // The handle is empty if the wait completes while still being fed; Suspend then returns
        // false and the coroutine simply goes on. It is emptied before resuming, because a running
        // coroutine must not be destroyed.
        if (task->suspended)
            std::exchange(task->suspended, {}).resume();
    });
    waiting.AddTo(self);
    Subscription::Of([self, isOver] {
        if (!*isOver)
            self.Dispose();
    }).AddTo(waiting);
    wait.Feed(waiting);

    // The task may have been disposed while running or during the feed. Its frame is destroyed
    // here, and returning true keeps it from being resumed.
    if (self.IsDisposed())
        coroutine.destroy();
    else if (*isOver)
        return false;
    else
        task->suspended = coroutine;
    return true;
}

Task::promise_type::promise_type() : state(std::make_shared<TaskState>()) {}

void Task::promise_type::return_void()
{
    const Task self(state);
    if (self.IsDisposed())
        return;
    state->hasFinished = true;
    // Emitting must precede Dispose, which would cut the subscribers off and cancel tasks awaiting
    // this one.
    state->finished.Emit();
    self.Dispose();
}

} // namespace Platform
