#include "WorkerPool.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <set>
#include <future>
#include <thread>
#include <gtest/gtest.h>

namespace qor {
namespace {

// Posters on several threads, each task posted while the workers are busy, watching or asleep:
// every task runs once, and none waits for the pool's end (each poster waits for its own task
// before it posts the next, so a task left unwoken would hang the test).
TEST(WorkerPoolTest, EveryTaskPostedRunsWhileThePoolRuns)
{
    for (const int threads : {1, 4}) {
        SCOPED_TRACE(threads);
        WorkerPool pool(threads);
        std::atomic<int> ran{0};
        std::vector<std::thread> posters;
        for (int poster = 0; poster < 4; ++poster) {
            posters.emplace_back([&] {
                for (int task = 0; task < 500; ++task) {
                    std::promise<void> done;
                    pool.Post([&] {
                        ++ran;
                        done.set_value();
                    });
                    done.get_future().wait();
                }
            });
        }
        for (std::thread& poster : posters)
            poster.join();
        EXPECT_EQ(ran, 2000);
    }
}

// Two tasks queued at once while one worker watches the queue: the second runs on another
// worker beside the first instead of waiting for it.
TEST(WorkerPoolTest, ATaskQueuedBehindAnotherGetsAWorkerOfItsOwn)
{
    WorkerPool pool(2);
    for (int round = 0; round < 200; ++round) {
        std::promise<void> release;
        std::shared_future<void> released = release.get_future().share();
        std::promise<void> second;
        pool.Post([released] { released.wait(); });
        pool.Post([&second] { second.set_value(); });
        second.get_future().wait();
        release.set_value();
    }
}

// The idle work runs on the worker's thread once its tasks are done, before it sleeps.
TEST(WorkerPoolTest, AWorkerWithNothingLeftToDoRunsTheIdleWorkOnItsThread)
{
    std::atomic<int> ran{0};
    std::thread::id taskThread;
    std::promise<std::thread::id> idleAfterTasks;
    bool signalled = false;
    WorkerPool pool(1, [&] {
        if (ran == 2 && !signalled) {
            signalled = true;
            idleAfterTasks.set_value(std::this_thread::get_id());
        }
    });
    for (int task = 0; task < 2; ++task)
        pool.Post([&] {
            taskThread = std::this_thread::get_id();
            ++ran;
        });
    EXPECT_EQ(idleAfterTasks.get_future().get(), taskThread);
}

// Tasks one after another, each posted once the last one's thread has gone to sleep: all go to
// that thread, not in turn to every thread of the pool.
TEST(WorkerPoolTest, ATaskWakesTheThreadThatWentToSleepLast)
{
    std::mutex mutex;
    std::condition_variable changed;
    int idles = 0;
    WorkerPool pool(4, [&] {
        std::lock_guard lock(mutex);
        ++idles;
        changed.notify_all();
    });
    const auto waitForIdles = [&](int count) {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return idles >= count; });
    };
    waitForIdles(4);
    std::set<std::thread::id> threads;
    for (int task = 1; task <= 20; ++task) {
        std::promise<std::thread::id> ran;
        pool.Post([&ran] { ran.set_value(std::this_thread::get_id()); });
        threads.insert(ran.get_future().get());
        waitForIdles(4 + task);
    }
    EXPECT_EQ(threads.size(), 1u);
}

TEST(WorkerPoolTest, ClosingRunsTheQueuedTasksAndThoseTheyPost)
{
    std::atomic<int> ran{0};
    {
        WorkerPool pool(1);
        std::promise<void> release;
        std::shared_future<void> released = release.get_future().share();
        pool.Post([released] { released.wait(); });
        for (int task = 0; task < 10; ++task)
            pool.Post([&] {
                ++ran;
                pool.Post([&] { ++ran; });
            });
        release.set_value();
    }
    EXPECT_EQ(ran, 20);
}

} // namespace
} // namespace qor
