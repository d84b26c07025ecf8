/*
 * Runs jobs on one thread per lane and brings their completions back to the main thread. A lane's
 * thread works through its queue and moves each finished job to one shared list, which
 * `RunCompletions` empties. One mutex guards the queues, the list and the stop flag, and one
 * condition variable announces changes to them. `Run` and `RunCompletions` belong to the main
 * thread, as they touch the lanes' counts without the lock.
 */
#include "platform/system/Jobs.h"

#include "platform/base/Singletons.h"

#include <array>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace Platform::Jobs {
namespace {

thread_local bool isWorkerThread = false;

struct Job {
    Action work;
    Action done;
    Lane lane = Lane::Assets;
};

class Scheduler {
public:
    ~Scheduler()
    {
        // A thread returns only once its queue is empty, so jobs already queued are still worked,
        // though their completions are not run.
        Change([this] { isStopping = true; });
        for (Worker& worker : workers) {
            if (worker.thread.joinable())
                worker.thread.join();
        }
    }

    void Start(Job job)
    {
        Worker& worker = WorkerOf(job.lane);
        if (!worker.thread.joinable())
            worker.thread = std::thread([this, &worker] { Serve(worker); });
        ++worker.unreported;
        Change([&] { worker.queue.push_back(std::move(job)); });
    }

    void Post(Action action)
    {
        Change([&] { finished.push_back({.done = std::move(action)}); });
    }

    void RunCompletions()
    {
        // The list is taken in one swap and run without the lock, so a completion may start or
        // post more; what it adds waits for the next call.
        std::vector<Job> due;
        Change([&] { due.swap(finished); });
        for (Job& job : due) {
            // A posted action has no work and was never counted.
            if (job.work)
                --WorkerOf(job.lane).unreported;
            Call(job.done);
        }
    }

    void WaitUntilIdle(Lane lane)
    {
        const auto start = std::chrono::steady_clock::now();
        std::unique_lock lock(mutex);
        // A running job is still at the front, so an empty queue means that its completion is
        // already in `finished`.
        changed.wait(lock, [&] { return WorkerOf(lane).queue.empty(); });
        waitedSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }

    double WaitedSeconds()
    {
        const std::scoped_lock lock(mutex);
        return waitedSeconds;
    }

    bool HasUnreported(Lane lane) { return WorkerOf(lane).unreported > 0; }

private:
    struct Worker {
        /// The job at the front stays there while it runs.
        std::deque<Job> queue;
        /// Jobs whose completion has not run yet; only the main thread touches it.
        int unreported = 0;
        std::thread thread;
    };

    Worker& WorkerOf(Lane lane) { return workers.at(static_cast<size_t>(lane)); }

    void Change(const auto& change)
    {
        const std::scoped_lock lock(mutex);
        change();
        changed.notify_all();
    }

    void Serve(Worker& worker)
    {
        isWorkerThread = true;
        std::unique_lock lock(mutex);
        while (true) {
            changed.wait(lock, [&] { return isStopping || !worker.queue.empty(); });
            if (worker.queue.empty())
                return;
            // The reference stays valid without the lock: `push_back` on a deque moves no element,
            // and only this thread pops.
            Job& job = worker.queue.front();
            lock.unlock();
            job.work();
            lock.lock();
            // The whole job goes back, so that whatever it captured is destroyed on the main thread.
            finished.push_back(std::move(job));
            worker.queue.pop_front();
            changed.notify_all();
        }
    }

    std::mutex mutex;
    std::condition_variable changed;
    double waitedSeconds = 0;
    std::array<Worker, 2> workers;
    std::vector<Job> finished;
    bool isStopping = false;
};

} // namespace

void Run(Lane lane, Action work, Action done)
{
    Singleton<Scheduler>().Start({std::move(work), std::move(done), lane});
}

void PostToMainThread(Action action)
{
    Singleton<Scheduler>().Post(std::move(action));
}

void RunCompletions()
{
    Singleton<Scheduler>().RunCompletions();
}

bool IsInsideJob()
{
    return isWorkerThread;
}

void WaitUntilIdle()
{
    WaitUntilIdle(Lane::Assets);
    WaitUntilIdle(Lane::Files);
}

void WaitUntilIdle(Lane lane)
{
    Singleton<Scheduler>().WaitUntilIdle(lane);
}

double WaitedSeconds()
{
    return Singleton<Scheduler>().WaitedSeconds();
}

void Finish(Lane lane)
{
    // A completion may start further jobs on the lane, so one wait is not enough.
    while (Singleton<Scheduler>().HasUnreported(lane)) {
        WaitUntilIdle(lane);
        RunCompletions();
    }
}

} // namespace Platform::Jobs
