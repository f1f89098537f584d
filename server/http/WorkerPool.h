#pragma once

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace qor {

// A fixed number of threads, each taking the tasks queued at once (at most maxBatch, in the order
// posted) and handing them to run together. The destructor runs the tasks still queued, also
// those that running tasks post, then joins the threads.
// A thread that finds the queue empty watches it for a short while before it sleeps (one thread
// at a time): a task posted meanwhile is taken without waking a sleeping thread, which would
// cost the poster a system call and the task the scheduler's wake-up. A thread that then goes to
// sleep runs `idle` first (also once when it starts). A task wakes the thread that went to sleep
// last: a quiet pool's work stays on a few threads, whose caches (a database connection's
// prepared statements) are warm, while the others sleep.
template <typename Task>
class BatchWorkerPool {
public:
    using Run = std::function<void(std::vector<Task>& batch)>; // must not throw
    using Idle = std::function<void()>;                        // must not throw

    BatchWorkerPool(int threads, size_t maxBatch, Run run, Idle idle = {})
        : m_maxBatch(std::max<size_t>(1, maxBatch)), m_run(std::move(run)), m_idle(std::move(idle))
    {
        const int count = std::max(1, threads);
        m_threads.reserve(size_t(count));
        for (int i = 0; i < count; ++i)
            m_threads.emplace_back([this] { Work(); });
    }

    ~BatchWorkerPool()
    {
        {
            std::lock_guard lock(m_mutex);
            m_closing = true;
            while (!m_sleepers.empty())
                WakeLastSleeper();
        }
        for (std::thread& thread : m_threads)
            thread.join();
    }

    BatchWorkerPool(const BatchWorkerPool&) = delete;
    BatchWorkerPool& operator=(const BatchWorkerPool&) = delete;

    void Post(Task task)
    {
        std::lock_guard lock(m_mutex);
        m_tasks.push_back(std::move(task));
        m_queued.store(m_tasks.size(), std::memory_order_release);
        // The watching thread takes the first task; one queued behind it wakes another.
        if ((!m_watching || m_tasks.size() > 1) && !m_sleepers.empty())
            WakeLastSleeper();
    }

private:
    void Work()
    {
        for (;;) {
            std::vector<Task> batch = Take();
            if (batch.empty())
                return;
            m_run(batch);
        }
    }

    // A thread asleep; the poster that wakes it takes it off the list (under the lock: it lives
    // on the sleeping thread's stack).
    struct Sleeper {
        std::condition_variable woken;
        bool awake = false;
    };

    void WakeLastSleeper()
    {
        Sleeper* sleeper = m_sleepers.back();
        m_sleepers.pop_back();
        sleeper->awake = true;
        sleeper->woken.notify_one();
    }

    // Empty once the pool closes with nothing queued.
    std::vector<Task> Take()
    {
        std::unique_lock lock(m_mutex);
        if (m_tasks.empty() && !m_closing && !m_watching)
            Watch(lock);
        Sleeper self;
        // Listed as asleep before the idle work, so that a task posted meanwhile comes to it.
        while (m_tasks.empty() && !m_closing) {
            self.awake = false;
            m_sleepers.push_back(&self);
            if (m_idle) {
                lock.unlock();
                m_idle();
                lock.lock();
            }
            self.woken.wait(lock, [&self] { return self.awake; });
        }
        std::vector<Task> batch;
        while (!m_tasks.empty() && batch.size() < m_maxBatch) {
            batch.push_back(std::move(m_tasks.front()));
            m_tasks.pop_front();
        }
        m_queued.store(m_tasks.size(), std::memory_order_release);
        return batch;
    }

    // Watches the queue without the lock until a task comes or the watch's time is up; the
    // watch ends under the lock, so that a task posted while Post saw it watched is found here.
    void Watch(std::unique_lock<std::mutex>& lock)
    {
        m_watching = true;
        lock.unlock();
        const auto until = std::chrono::steady_clock::now() + kWatchTime;
        while (m_queued.load(std::memory_order_acquire) == 0 && std::chrono::steady_clock::now() < until)
            std::this_thread::yield();
        lock.lock();
        m_watching = false;
    }

    static constexpr std::chrono::microseconds kWatchTime{200};

    const size_t m_maxBatch;
    const Run m_run;
    const Idle m_idle;
    std::mutex m_mutex;
    std::vector<Sleeper*> m_sleepers; // the one that went to sleep last at the back
    std::deque<Task> m_tasks;
    std::atomic<size_t> m_queued{0}; // m_tasks.size(), read without the lock while watching
    bool m_watching = false;         // a thread watches the queue: Post wakes none
    bool m_closing = false;
    std::vector<std::thread> m_threads; // last: the threads start once the rest is set
};

// Threads running posted tasks one at a time, in the order posted. A task must not throw.
class WorkerPool : public BatchWorkerPool<std::function<void()>> {
public:
    explicit WorkerPool(int threads, Idle idle = {})
        : BatchWorkerPool(
              threads, 1, [](std::vector<std::function<void()>>& batch) { batch.front()(); }, std::move(idle))
    {
    }
};

} // namespace qor
