/*
 * Runs tasks on up to eight numbered threads, each with its own queue, lock and loop. Posting
 * starts the thread on first use and hands it the task; waiting and stopping work on a copy of the
 * pool's slots, so the pool lock is not held while they block. A thread-local number tells a
 * caller whether it is itself one of these threads, which keeps it from waiting for or joining
 * itself. After a stop the slots are empty, and the next post starts a new thread.
 */
#include "sdk_threads.h"

#include <array>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

namespace alirtcstandin {

namespace {

thread_local int tCurrentThread = -1;

// One thread and its queue. Shared with the thread itself, so that a thread
// told to stop from inside one of its own tasks can finish on its own.
class SdkThread {
public:
    static std::shared_ptr<SdkThread> start(int index) {
        auto thread = std::make_shared<SdkThread>();
        // The lambda's own shared_ptr keeps the object alive until run() returns, even once the
        // pool has let go of it.
        thread->thread_ = std::thread([thread, index] { thread->run(index); });
        return thread;
    }

    void post(Task task) {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            queue_.push_back(std::move(task));
        }
        wake_.notify_one();
    }

    void waitIdle() {
        std::unique_lock<std::mutex> lock(mutex_);
        // Both conditions are needed: a task is taken off the queue before it runs, so an empty
        // queue alone may still mean work in progress.
        idle_.wait(lock, [&] { return queue_.empty() && !busy_; });
    }

    void stop(bool self) {
        std::deque<Task> dropped;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            stopping_ = true;
            // Swapped out so that the dropped tasks, and whatever they captured, are destroyed
            // after the lock is released.
            dropped.swap(queue_);
        }
        wake_.notify_one();
        idle_.notify_all();
        dropped.clear();
        if (self) {
            // A thread cannot join itself. Detached, it finishes the current task, then sees
            // `stopping_` and leaves the loop.
            thread_.detach();
        } else {
            thread_.join();
        }
    }

private:
    void run(int index) {
        tCurrentThread = index;
        std::unique_lock<std::mutex> lock(mutex_);
        for (;;) {
            wake_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
            // Tested before the queue, so nothing still queued or posted later runs after a stop.
            if (stopping_) break;
            Task task = std::move(queue_.front());
            queue_.pop_front();
            busy_ = true;
            lock.unlock();
            task();
            // Releases the captures while unlocked and still busy, so waitIdle() returns only
            // after they are gone.
            task = nullptr;
            lock.lock();
            busy_ = false;
            idle_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<Task> queue_;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

struct Pool {
    std::mutex mutex;
    std::array<std::shared_ptr<SdkThread>, kSdkThreads> threads;

    std::array<std::shared_ptr<SdkThread>, kSdkThreads> snapshot() {
        std::lock_guard<std::mutex> lock(mutex);
        return threads;
    }
};

Pool& pool() {
    // Never freed, so threads still running at process exit do not meet a destroyed mutex.
    static Pool* instance = new Pool;
    return *instance;
}

}  // namespace

bool postToSdkThread(int thread, Task task) {
    if (thread < 0 || thread >= kSdkThreads) return false;
    std::shared_ptr<SdkThread> target;
    {
        std::lock_guard<std::mutex> lock(pool().mutex);
        auto& slot = pool().threads[static_cast<size_t>(thread)];
        // Done under the pool lock, so two simultaneous first posts cannot start two threads for
        // one slot.
        if (!slot) slot = SdkThread::start(thread);
        target = slot;
    }
    target->post(std::move(task));
    return true;
}

void waitSdkThreadsIdle() {
    const auto threads = pool().snapshot();
    for (int i = 0; i < kSdkThreads; ++i) {
        // Our own thread cannot get idle while we wait inside its task.
        if (threads[static_cast<size_t>(i)] && i != tCurrentThread)
            threads[static_cast<size_t>(i)]->waitIdle();
    }
}

void stopSdkThreads() {
    std::array<std::shared_ptr<SdkThread>, kSdkThreads> threads;
    {
        std::lock_guard<std::mutex> lock(pool().mutex);
        // Empties the slots under the lock but joins outside it: a running task may itself post,
        // which needs this lock, and the join would then never end.
        threads.swap(pool().threads);
    }
    for (int i = 0; i < kSdkThreads; ++i) {
        if (threads[static_cast<size_t>(i)]) threads[static_cast<size_t>(i)]->stop(i == tCurrentThread);
    }
}

int currentSdkThread() { return tCurrentThread; }

}  // namespace alirtcstandin
