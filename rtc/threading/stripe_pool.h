// A few workers that help the runtime thread with one job at a time: a job
// is a number of parts that may run in any order on any thread. The calling
// thread runs parts too and takes every part no worker has claimed, so a
// worker that comes late costs it nothing but the ring.
//
// Waking a sleeping thread has a price that differs by machine and load:
// the ring on the caller's side, the sleeper's own wake, and the time
// before the sleeper runs; and a worker's parts often take longer than the
// caller's. The pool keeps what the latest jobs showed of each and wakes
// only the workers that pay (threading/hand_over_costs.h); when none would, the
// caller runs the job alone and now and then wakes one to see whether the
// machine has changed.
//
// What sharing cost the caller is also weighed against what one piece cost
// it lately: when workers come late (their cores busy), the caller runs
// jobs alone and looks again now and then.
//
// Workers are started when first needed (never under the loader lock: only
// from a native function), each ends after an idle second, and stop() ends
// them all. There is one fewer than the cores the process may run on (its
// affinity), none on one core. Claiming parts takes no lock, and no lock of
// the pool is held while a part runs or taken under another lock of ours.
#pragma once

#include "thread_annotations.h"
#include "threading/doorbell.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <thread>

namespace mirelta::threading {

class StripePool {
public:
    static constexpr unsigned kMaxWorkers = 3;
    static constexpr std::chrono::seconds kIdleEnd{1};
    static constexpr unsigned kMostParts = 0xffff;
    // Jobs run alone at most between two looks at whether waking pays,
    // while sharing has paid lately (else the looks below stand for them).
    static constexpr unsigned kMostSkipped = 64;
    // The same between two looks at sharing when it cost more than one
    // piece, counting every job: a look with busy cores can cost several
    // frames' time. A look that had to start a worker is made again at the
    // next job.
    static constexpr unsigned kMostAlone = 1024;

    using Part = void (*)(const void* job, unsigned index);

    // Asked before each thread start; false fails the start as a system
    // with no thread to give would. For tests.
    using StartGate = bool (*)();

    explicit StripePool(StartGate gate = nullptr) noexcept : gate_(gate) {}
    StripePool(const StripePool&) = delete;
    StripePool& operator=(const StripePool&) = delete;

    // Runs part(job, 0 .. count - 1), each once, with the workers' help, and
    // returns true once all have returned. Runs nothing and answers false
    // when no worker would pay (or none can be started), so that the caller
    // does the job in one piece, which is cheaper than its parts in a row.
    // Parts should cost about the same, as the pool judges a job by its
    // count. One caller at a time (the runtime thread): a second one meanwhile
    // gets false and touches nothing of the pool (a debug build says so on
    // the standard error).
    bool share(Part part, const void* job, unsigned count);

    // The job, whole: shared as share() does, or else whole(job, 0) on this
    // thread, which the pool times to weigh sharing against.
    void run(Part part, Part whole, const void* job, unsigned count);

    // Ends every worker and waits until each has returned; what the pool
    // learnt of the machine goes too, and the switch below is read again.
    // Same caller; waits for a share() of another thread.
    void stop();

    // Set to anything but "" or "0" (read at the first job after construction or
    // stop()), it makes every job run alone: one piece, no worker.
    static constexpr const char* kOnePieceVariable = "MIRELTA_ONE_PIECE_FRAMES";
    static bool onePieceAsked();  // by the variable, now

    // Workers that may run beside the caller: one fewer than the cores the
    // calling thread may run on, at most kMaxWorkers.
    static unsigned workerLimit();

    // Calls of share() that found another thread's under way.
    unsigned overlappingCalls() const { return overlaps_.load(std::memory_order_relaxed); }

private:
    using Clock = std::chrono::steady_clock;

    // Being the one caller, in share() or stop(); what only the caller
    // touches is guarded by it, and a second caller finds it taken.
    class CAPABILITY("the pool's caller seat") CallerSeat {
    public:
        bool tryTake() TRY_ACQUIRE(true) { return !taken_.exchange(true, std::memory_order_acquire); }
        void take() ACQUIRE() {
            while (taken_.exchange(true, std::memory_order_acquire)) std::this_thread::yield();
        }
        void leave() RELEASE() { taken_.store(false, std::memory_order_release); }

    private:
        std::atomic<bool> taken_{false};
    };

    // The median of the latest few durations, and their mean.
    class Recent {
    public:
        void add(Clock::duration value);
        bool known() const { return count_ > 0; }
        Clock::duration median() const;
        Clock::duration mean() const;
        Clock::duration latest() const;
        void clear() { count_ = 0; }

    private:
        static constexpr unsigned kKept = 5;
        Clock::duration values_[kKept]{};
        unsigned count_ = 0;
        unsigned next_ = 0;
    };

    struct Worker {
        std::thread thread;
        Doorbell bell;
        bool started = false;               // the caller's
        std::atomic<int64_t> rungAt{0};     // steady clock ticks
        std::atomic<int64_t> lateness{-1};  // from ring to running; -1 until it runs
        std::atomic<int64_t> partTime{-1};  // its latest, per part; -1 once read
    };

    unsigned workersToWake(unsigned count) REQUIRES(seat_);
    unsigned sharedLately(unsigned wake) REQUIRES(seat_);  // how many of `wake` to wake
    void judgeLooks(unsigned count, bool started, bool reached) REQUIRES(seat_);  // after a shared job
    bool shareAsOnlyCaller(Part part, const void* job, unsigned count) REQUIRES(seat_);
    enum class Reached { kNot, kStarted, kWoken, kStillRung };
    Reached ring(unsigned worker) REQUIRES(seat_);
    void work(unsigned worker);
    unsigned runParts();  // how many it ran
    void awaitParts(unsigned count, Clock::duration spin) REQUIRES(seat_);

    // Claims of the current job: generation << 32 | count << 16 | next.
    std::atomic<uint64_t> claims_{0};
    std::atomic<unsigned> finished_{0};
    // Of the current job; written only while no part of it can be claimed.
    Part part_ = nullptr;
    const void* job_ = nullptr;

    const StartGate gate_;
    CallerSeat seat_;
    std::atomic<unsigned> overlaps_{0};
    std::atomic<bool> stopping_{false};
    std::atomic<bool> awaited_{false};  // the caller sleeps on allDone_
    Doorbell allDone_;
    Worker workers_[kMaxWorkers];

    // What waking has cost lately; the caller's own.
    Recent partTime_ GUARDED_BY(seat_);
    Recent workerPartTime_ GUARDED_BY(seat_);
    Recent ringTime_ GUARDED_BY(seat_);
    Recent lateness_ GUARDED_BY(seat_);
    unsigned backOff_ GUARDED_BY(seat_) = 0;
    unsigned skipped_ GUARDED_BY(seat_) = 0;
    // The current job is a look, at waking or at sharing.
    bool lookingAtWaking_ GUARDED_BY(seat_) = false;
    bool lookingAtSharing_ GUARDED_BY(seat_) = false;

    // The caller's time per part, sharing and alone; jobs alone between two
    // looks at sharing, and shared since the latest alone.
    Recent sharedTime_ GUARDED_BY(seat_);
    Recent aloneTime_ GUARDED_BY(seat_);
    unsigned aloneBackOff_ GUARDED_BY(seat_) = 0;
    unsigned aloneSkipped_ GUARDED_BY(seat_) = 0;
    unsigned sharedSinceAlone_ GUARDED_BY(seat_) = 0;

    // Read at the first job after a start or stop().
    bool configured_ GUARDED_BY(seat_) = false;
    bool onePiece_ GUARDED_BY(seat_) = false;
    unsigned limit_ GUARDED_BY(seat_) = 0;
    // No thread is started before this, after one could not be.
    Clock::time_point startsFrom_ GUARDED_BY(seat_){};
    Clock::duration startBackOff_ GUARDED_BY(seat_){};
};

}  // namespace mirelta::threading
