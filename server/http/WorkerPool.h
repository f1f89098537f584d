#pragma once

#include <algorithm>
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
template <typename Task>
class BatchWorkerPool {
public:
    using Run = std::function<void(std::vector<Task>& batch)>; // must not throw

    BatchWorkerPool(int threads, size_t maxBatch, Run run) : m_maxBatch(std::max<size_t>(1, maxBatch)), m_run(std::move(run))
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
        }
        m_ready.notify_all();
        for (std::thread& thread : m_threads)
            thread.join();
    }

    BatchWorkerPool(const BatchWorkerPool&) = delete;
    BatchWorkerPool& operator=(const BatchWorkerPool&) = delete;

    void Post(Task task)
    {
        {
            std::lock_guard lock(m_mutex);
            m_tasks.push_back(std::move(task));
        }
        m_ready.notify_one();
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

    // Empty once the pool closes with nothing queued.
    std::vector<Task> Take()
    {
        std::unique_lock lock(m_mutex);
        m_ready.wait(lock, [this] { return m_closing || !m_tasks.empty(); });
        std::vector<Task> batch;
        while (!m_tasks.empty() && batch.size() < m_maxBatch) {
            batch.push_back(std::move(m_tasks.front()));
            m_tasks.pop_front();
        }
        return batch;
    }

    const size_t m_maxBatch;
    const Run m_run;
    std::mutex m_mutex;
    std::condition_variable m_ready;
    std::deque<Task> m_tasks;
    bool m_closing = false;
    std::vector<std::thread> m_threads; // last: the threads start once the rest is set
};

// Threads running posted tasks one at a time, in the order posted. A task must not throw.
class WorkerPool : public BatchWorkerPool<std::function<void()>> {
public:
    explicit WorkerPool(int threads)
        : BatchWorkerPool(threads, 1, [](std::vector<std::function<void()>>& batch) { batch.front()(); })
    {
    }
};

} // namespace qor
