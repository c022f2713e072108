#include "core/stripe_pool.h"

#include <algorithm>
#include <atomic>
#include <new>
#include <utility>

struct StripePool::Job {
    Part part;
    const void* context;
    unsigned count;
    std::atomic<unsigned> next{0};
    std::atomic<unsigned> finished{0};
    unsigned helping = 0;  // workers inside it, under mutex_
};

unsigned StripePool::workerLimit() {
    // One core is the runtime thread's own; unknown counts as two cores.
    const unsigned cores = std::max(2u, std::thread::hardware_concurrency());
    return std::min(kMaxWorkers, cores - 1);
}

unsigned StripePool::runParts(Job& job) {
    unsigned ran = 0;
    for (unsigned index; (index = job.next.fetch_add(1, std::memory_order_relaxed)) < job.count; ++ran) {
        job.part(job.context, index);
        job.finished.fetch_add(1, std::memory_order_release);
    }
    return ran;
}

bool StripePool::share(Part part, const void* context, unsigned count) {
    Job job{part, context, count};
    const Clock::time_point start = Clock::now();
    if (count < 2 || !offer(job)) return false;
    const Clock::time_point ownStart = Clock::now();
    const unsigned ran = runParts(job);
    const Clock::time_point ownDone = Clock::now();
    const auto perPart = (ownDone - ownStart) / std::max(1u, ran);
    withdraw(job, std::min<Clock::duration>(kMostSpin, perPart * 2));
    // Workers that come late (a busy machine) save this thread too little
    // for what waking them costs: leave the next jobs to it, for longer each
    // time that happens again, and for less each time they do help. Alone
    // it would have taken about `count` of its own parts.
    const bool helped = ran < count && (Clock::now() - start) * 10 < perPart * count * 9;
    backOff_ = helped ? backOff_ / 2 : std::min(kMostSkipped, std::max(1u, backOff_ * 2));
    return true;
}

bool StripePool::offer(Job& job) {
    std::unique_lock<std::mutex> lock(mutex_);
    // Workers that all ended idle start afresh, and so does their record.
    if (running_ == 0) backOff_ = 0;
    if (skipped_ < backOff_) {
        ++skipped_;
        return false;
    }
    skipped_ = 0;
    startWorkers(lock);
    if (running_ == 0) return false;
    job_ = &job;
    ++generation_;
    lock.unlock();
    wake_.notify_all();
    return true;
}

// Parts that workers still run end before the job leaves this frame. The
// last ones take about one part's time: spinning that long is cheaper than
// sleeping and being woken, unless their worker has lost its core.
void StripePool::withdraw(Job& job, Clock::duration spin) {
    const Clock::time_point spinUntil = Clock::now() + spin;
    while (job.finished.load(std::memory_order_acquire) < job.count && Clock::now() < spinUntil) {
        std::this_thread::yield();
    }
    std::unique_lock<std::mutex> lock(mutex_);
    job_ = nullptr;
    done_.wait(lock, [&] { return job.helping == 0; });
}

void StripePool::startWorkers(std::unique_lock<std::mutex>& lock) {
    const unsigned limit = workerLimit();
    for (unsigned slot = 0; slot < limit; ++slot) {
        Slot& s = slots_[slot];
        if (s.running) continue;
        // One that ended when idle has released the lock for good: joining
        // waits only for its last instructions.
        if (s.thread.joinable()) s.thread.join();
        try {
            s.thread = std::thread(&StripePool::work, this, slot, generation_);
        } catch (...) {
            // No thread (or no memory for one): the parts stay with the caller.
            continue;
        }
        s.running = true;
        ++running_;
    }
    (void)lock;
}

void StripePool::work(unsigned slot, uint64_t seen) {
    std::unique_lock<std::mutex> lock(mutex_);
    auto idleUntil = std::chrono::steady_clock::now() + kIdleEnd;
    for (;;) {
        const bool woken = wake_.wait_until(lock, idleUntil, [&] {
            return stopping_ || (job_ != nullptr && generation_ != seen);
        });
        if (!woken || stopping_) break;
        seen = generation_;
        Job& job = *job_;
        ++job.helping;
        lock.unlock();
        runParts(job);
        lock.lock();
        if (--job.helping == 0) done_.notify_all();
        idleUntil = std::chrono::steady_clock::now() + kIdleEnd;
    }
    slots_[slot].running = false;
    --running_;
}

void StripePool::stop() {
    std::thread ending[kMaxWorkers];
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
        for (unsigned slot = 0; slot < kMaxWorkers; ++slot) ending[slot] = std::move(slots_[slot].thread);
    }
    wake_.notify_all();
    for (std::thread& thread : ending) {
        if (thread.joinable()) thread.join();
    }
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = false;
    backOff_ = 0;
    skipped_ = 0;
}

StripePool& stripePool() {
    // In place, so that a finalizer reaching for it allocates nothing.
    alignas(StripePool) static unsigned char storage[sizeof(StripePool)];
    static StripePool* const pool = new (storage) StripePool();
    return *pool;
}
