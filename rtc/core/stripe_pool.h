// A few workers that help the runtime thread with one job at a time: a job
// is a number of parts that may run in any order on any thread. The calling
// thread runs parts too and takes every part no worker has claimed; when
// workers come too late to help (the cores are busy), it runs the next jobs
// alone for a while.
//
// Workers are started when first needed (never under the loader lock: only
// from a native function), each ends after an idle second, and stop() ends
// them all. The pool's lock is never held while a part runs, and is never
// taken under another lock of ours.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>

class StripePool {
public:
    static constexpr unsigned kMaxWorkers = 3;
    static constexpr std::chrono::seconds kIdleEnd{1};
    // Jobs run alone at most after workers failed to help in time.
    static constexpr unsigned kMostSkipped = 64;
    static constexpr std::chrono::microseconds kMostSpin{200};

    using Part = void (*)(const void* job, unsigned index);

    StripePool() = default;
    StripePool(const StripePool&) = delete;
    StripePool& operator=(const StripePool&) = delete;

    // Threads that may run parts of a job, this one included; parts beyond
    // a few per thread only cost hand-overs.
    unsigned threads() const { return workerLimit() + 1; }

    // Runs part(job, 0 .. count - 1), each once, with the workers' help,
    // and returns true once all have returned. Runs nothing and answers
    // false when the job is better done alone, in one piece: workers that
    // cannot be started, or that lately came too late. One caller at a time
    // (the runtime thread).
    bool share(Part part, const void* job, unsigned count);

    // Ends every worker and waits until each has returned. Same caller.
    void stop();

private:
    struct Job;
    struct Slot {
        std::thread thread;
        bool running = false;  // under mutex_
    };

    using Clock = std::chrono::steady_clock;

    static unsigned workerLimit();
    bool offer(Job& job);
    void withdraw(Job& job, Clock::duration spin);
    void startWorkers(std::unique_lock<std::mutex>& lock);
    void work(unsigned slot, uint64_t seen);
    static unsigned runParts(Job& job);  // how many it ran

    std::mutex mutex_;
    std::condition_variable wake_;  // a job offered, or stop
    std::condition_variable done_;  // a worker left a job
    Job* job_ = nullptr;
    uint64_t generation_ = 0;  // of the latest job offered
    bool stopping_ = false;
    unsigned running_ = 0;
    Slot slots_[kMaxWorkers];
    // Jobs to run alone before offering again, and how many have been
    // since; the caller's own.
    unsigned backOff_ = 0;
    unsigned skipped_ = 0;
};

// The extension's pool. It is never destroyed: its workers are ended by
// destroy and by the finalizers, never from a static destructor, which on
// Windows would run under the loader lock.
StripePool& stripePool();
