/*
 * Runs posted tasks on a fixed set of threads, at least one, which take them from a shared queue
 * in the order posted. Destruction lets the threads empty the queue before it joins them.
 */
#include "WorkerPool.h"

#include <algorithm>

namespace qor {

WorkerPool::WorkerPool(int threads)
{
    const int count = std::max(1, threads);
    m_threads.reserve(size_t(count));
    for (int i = 0; i < count; ++i)
        m_threads.emplace_back([this] { Work(); });
}

WorkerPool::~WorkerPool()
{
    {
        std::lock_guard lock(m_mutex);
        m_closing = true;
    }
    m_ready.notify_all();
    for (std::thread& thread : m_threads)
        thread.join();
}

void WorkerPool::Post(std::function<void()> task)
{
    {
        std::lock_guard lock(m_mutex);
        m_tasks.push_back(std::move(task));
    }
    m_ready.notify_one();
}

void WorkerPool::Work()
{
    for (;;) {
        std::function<void()> task;
        {
            std::unique_lock lock(m_mutex);
            m_ready.wait(lock, [this] { return m_closing || !m_tasks.empty(); });
            // Closing alone ends no thread: while tasks are left, it takes the next one.
            if (m_tasks.empty())
                return;
            task = std::move(m_tasks.front());
            m_tasks.pop_front();
        }
        // Run without the lock, so that other threads go on and a task may itself call Post.
        task();
    }
}

} // namespace qor
