#include "threading/stripe_pool.h"

#include "threading/hand_over_costs.h"
#include "threading/module_reference.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

#if defined(_WIN32)
#include <windows.h>
#elif defined(__linux__)
#include <sched.h>
#endif

#if defined(__i386__) || defined(__x86_64__) || defined(_M_IX86) || defined(_M_X64)
#include <emmintrin.h>
#define MIRELTA_CPU_RELAX() _mm_pause()
#else
#define MIRELTA_CPU_RELAX() ((void)0)
#endif

namespace mirelta::threading {

namespace {

using Clock = std::chrono::steady_clock;

uint64_t claimsOf(uint64_t generation, unsigned count) { return generation << 32 | uint64_t(count) << 16; }
unsigned countOf(uint64_t claims) { return unsigned(claims >> 16) & 0xffff; }
unsigned nextOf(uint64_t claims) { return unsigned(claims) & 0xffff; }

int64_t ticksOf(Clock::time_point t) { return int64_t(t.time_since_epoch().count()); }

double seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// Spinning for the last parts longer than this costs more than a sleep.
constexpr std::chrono::microseconds kMostSpin{100};

// Sharing must save the caller this much of what one piece costs it, or
// the workers' CPU buys nothing.
constexpr double kSharedAtMost = 0.95;
// While sharing pays, one job in this many runs alone, to know what one
// piece costs now; the first after this many shared.
constexpr unsigned kAloneEvery = 32;
constexpr unsigned kFirstAloneAfter = 3;
// After a thread could not be started, none is tried for this long, then
// twice as long after each further refusal.
constexpr std::chrono::seconds kFirstStartBackOff{1};
constexpr std::chrono::seconds kMostStartBackOff{64};

// The cores the calling thread may run on (which a process restricted to
// some cores passes on to its threads); 0 when unknown.
unsigned usableCores() {
#if defined(_WIN32)
    DWORD_PTR process = 0, system = 0;
    if (GetProcessAffinityMask(GetCurrentProcess(), &process, &system)) {
        unsigned cores = 0;
        for (; process != 0; process &= process - 1) ++cores;
        return cores;
    }
#elif defined(__linux__)
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof set, &set) == 0) return unsigned(CPU_COUNT(&set));
#endif
    return std::thread::hardware_concurrency();
}

}  // namespace

void StripePool::Recent::add(Clock::duration value) {
    values_[next_] = value;
    next_ = (next_ + 1) % kKept;
    count_ = std::min(count_ + 1, kKept);
}

Clock::duration StripePool::Recent::median() const {
    if (count_ == 0) return Clock::duration::zero();
    // Insertion into a sorted copy: five values at most.
    Clock::duration sorted[kKept];
    for (unsigned i = 0; i < count_; ++i) {
        unsigned at = i;
        for (; at > 0 && sorted[at - 1] > values_[i]; --at) sorted[at] = sorted[at - 1];
        sorted[at] = values_[i];
    }
    return sorted[count_ / 2];
}

Clock::duration StripePool::Recent::mean() const {
    if (count_ == 0) return Clock::duration::zero();
    Clock::duration sum = Clock::duration::zero();
    for (unsigned i = 0; i < count_; ++i) sum += values_[i];
    return sum / count_;
}

Clock::duration StripePool::Recent::latest() const {
    return count_ == 0 ? Clock::duration::zero() : values_[(next_ + kKept - 1) % kKept];
}

bool StripePool::onePieceAsked() {
    const char* value = std::getenv(kOnePieceVariable);
    return value != nullptr && *value != '\0' && std::strcmp(value, "0") != 0;
}

unsigned StripePool::workerLimit() {
    // One core is the runtime thread's own; unknown counts as two cores.
    const unsigned cores = usableCores();
    return cores == 0 ? 1 : std::min(kMaxWorkers, cores - 1);
}

unsigned StripePool::workersToWake(unsigned count) {
    const unsigned limit = limit_;
    // Nothing learnt yet: all of them, to learn.
    if (!partTime_.known() || !workerPartTime_.known() || !ringTime_.known() || !lateness_.known()) {
        return limit;
    }
    HandOverCosts costs{seconds(partTime_.median()), seconds(workerPartTime_.median()),
                        seconds(ringTime_.median()), seconds(lateness_.median())};
    const unsigned worth = workersThatPay(costs, count, limit);
    if (worth > 0) {
        backOff_ = 0;
        skipped_ = 0;
        return worth;
    }
    // None pays: alone, with a look now and then (judged once it has run,
    // by judgeLooks()).
    if (skipped_ < backOff_) {
        ++skipped_;
        return 0;
    }
    lookingAtWaking_ = true;
    return 1;
}

// Whether the latest shared jobs cost the caller less than one piece did,
// looking again now and then when they did not (rarer each time nothing
// changed; a look wakes one worker), and running one alone now and then
// when they did. Sharing is judged by its mean: a worker that loses its
// core while it holds a part keeps the caller waiting for a while, seldom
// but dearly. One piece is judged by its median, the caller's own such
// losses set aside.
unsigned StripePool::sharedLately(unsigned wake) {
    const bool paid = !sharedTime_.known() || sharedTime_.mean() <= aloneTime_.median() * kSharedAtMost;
    if (paid || wake > 0) {
        if (wake == 0) return 0;
        // The first alone soon after the first few shared.
        if (sharedSinceAlone_ >= (aloneTime_.known() ? kAloneEvery : kFirstAloneAfter)) {
            sharedSinceAlone_ = 0;
            return 0;
        }
    }
    if (paid) {
        aloneBackOff_ = 0;
        aloneSkipped_ = 0;
        ++sharedSinceAlone_;
        return wake;
    }
    // Every job counts towards the look, whatever waking's own costs said
    // of it: two back-offs in a row would keep the looks apart for their
    // product.
    if (aloneSkipped_ < aloneBackOff_) {
        ++aloneSkipped_;
        return 0;
    }
    lookingAtSharing_ = true;
    return 1;
}

// A look is judged by what it showed itself. One that had to start a
// worker (the last one ended after an idle second, as it will when the
// looks are far apart) showed a thread's start, not the machine: the next
// job looks again, with the worker running by then. Without that, what the
// pool learnt under load would stand for the rest of the call.
void StripePool::judgeLooks(unsigned count, bool started, bool reached) {
    if (lookingAtWaking_ && !started) {
        skipped_ = 0;
        bool promising = false;
        if (reached && lateness_.known() && workerPartTime_.known() && partTime_.known() &&
            ringTime_.known()) {
            const HandOverCosts latest{seconds(partTime_.median()), seconds(workerPartTime_.latest()),
                                       seconds(ringTime_.median()), seconds(lateness_.latest())};
            promising = workersThatPay(latest, count, 1) > 0;
        }
        backOff_ = promising ? 0 : std::min(kMostSkipped, std::max(1u, backOff_ * 2));
    }
    if (lookingAtSharing_ && !started) {
        aloneSkipped_ = 0;
        const bool promising =
            reached && sharedTime_.known() && sharedTime_.latest() <= aloneTime_.median() * kSharedAtMost;
        aloneBackOff_ = promising ? 0 : std::min(kMostAlone, std::max(1u, aloneBackOff_ * 2));
    }
    lookingAtWaking_ = false;
    lookingAtSharing_ = false;
}

bool StripePool::share(Part part, const void* job, unsigned count) {
    if (!seat_.tryTake()) {
        // Another thread's job is under way (a host calling from two
        // threads at once): this one is left to its caller, whole.
        overlaps_.fetch_add(1, std::memory_order_relaxed);
#ifndef NDEBUG
        std::fputs("StripePool: share() called by two threads at once; the second runs its job alone\n",
                   stderr);
#endif
        return false;
    }
    const bool shared = shareAsOnlyCaller(part, job, count);
    seat_.leave();
    return shared;
}

void StripePool::run(Part part, Part whole, const void* job, unsigned count) {
    if (share(part, job, count)) return;
    const Clock::time_point start = Clock::now();
    whole(job, 0);
    const Clock::duration took = Clock::now() - start;
    // Timed only where no other caller's job is under way.
    if (count == 0 || !seat_.tryTake()) return;
    aloneTime_.add(took / count);
    seat_.leave();
}

bool StripePool::shareAsOnlyCaller(Part part, const void* job, unsigned count) {
    if (!configured_) {
        onePiece_ = onePieceAsked();
        limit_ = workerLimit();
        configured_ = true;
    }
    if (onePiece_ || limit_ == 0 || count < 2 || count > kMostParts) return false;
    const unsigned wake = sharedLately(workersToWake(count));
    if (wake == 0) {
        // A look at waking that the judgement of sharing held back comes
        // at the next job it lets through.
        lookingAtWaking_ = false;
        return false;
    }
    // No part of the last job can still be claimed: all have finished.
    part_ = part;
    job_ = job;
    finished_.store(0, std::memory_order_relaxed);
    const uint64_t generation = (claims_.load(std::memory_order_relaxed) >> 32) + 1;
    claims_.store(claimsOf(generation, count), std::memory_order_release);

    const Clock::time_point ringStart = Clock::now();
    Reached reached[kMaxWorkers];
    bool onlyWoken = true;
    bool anyStarted = false;
    for (unsigned worker = 0; worker < wake; ++worker) {
        reached[worker] = ring(worker);
        onlyWoken = onlyWoken && reached[worker] == Reached::kWoken;
        anyStarted = anyStarted || reached[worker] == Reached::kStarted;
    }
    // None could be reached: unless a worker still running took a part,
    // the caller takes them all back and runs the job in one piece.
    bool reachedAny = false;
    for (unsigned worker = 0; worker < wake; ++worker) {
        reachedAny = reachedAny || reached[worker] != Reached::kNot;
    }
    if (!reachedAny) {
        uint64_t unclaimed = claimsOf(generation, count);
        if (claims_.compare_exchange_strong(unclaimed, unclaimed | count, std::memory_order_acq_rel)) {
            judgeLooks(count, false, false);
            return false;
        }
    }
    const Clock::time_point ownStart = Clock::now();
    const unsigned ran = runParts();
    const Clock::time_point ownEnd = Clock::now();
    const Clock::duration perPart = ran > 0 ? (ownEnd - ownStart) / ran : Clock::duration::zero();
    awaitParts(count, std::min<Clock::duration>(kMostSpin, perPart * 2));

    // What this job showed. Only a wake is a ring's price; a start counts
    // neither as a ring nor as lateness.
    if (ran > 0) partTime_.add(perPart);
    if (onlyWoken) ringTime_.add((ownStart - ringStart) / wake);
    const Clock::time_point doneAt = Clock::now();
    for (unsigned worker = 0; worker < wake; ++worker) {
        if (reached[worker] == Reached::kNot || reached[worker] == Reached::kStarted) continue;
        Worker& w = workers_[worker];
        int64_t late = w.lateness.load(std::memory_order_relaxed);
        // Not running yet: at least this late.
        if (late < 0) late = ticksOf(doneAt) - w.rungAt.load(std::memory_order_relaxed);
        lateness_.add(Clock::duration(late));
        const int64_t itsPart = w.partTime.exchange(-1, std::memory_order_relaxed);
        if (itsPart >= 0) workerPartTime_.add(Clock::duration(itsPart));
    }
    // A thread's start is paid once a second at most, not by every job.
    if (!anyStarted) sharedTime_.add((doneAt - ringStart) / count);
    judgeLooks(count, anyStarted, true);
    return true;
}

StripePool::Reached StripePool::ring(unsigned index) {
    Worker& worker = workers_[index];
    // Still holding an earlier ring: it has not run since.
    if (worker.started && worker.lateness.load(std::memory_order_relaxed) < 0) return Reached::kStillRung;
    worker.lateness.store(-1, std::memory_order_relaxed);
    worker.rungAt.store(ticksOf(Clock::now()), std::memory_order_relaxed);
    if (worker.started && worker.bell.ring()) return Reached::kWoken;
    // Never started, or it ended after an idle second: joining one that
    // ended waits only for its last instructions.
    if (worker.thread.joinable()) worker.thread.join();
    worker.started = false;
    worker.bell.reset();
    const Clock::time_point now = Clock::now();
    if (now < startsFrom_) return Reached::kNot;
    bool startedNow = false;
    if (gate_ == nullptr || gate_()) {
        try {
            // The worker keeps the library loaded until it has ended, so that
            // one idle when the runtime unloads the library still has its code.
            ModuleReference reference;
            if (reference.acquire()) {
                worker.thread = std::thread([this, index, reference = std::move(reference)]() mutable {
                    work(index);
                    reference.endThread();
                });
                startedNow = true;
            }
        } catch (...) {
        }
    }
    if (!startedNow) {
        // No thread (or no memory for one, or no reference to the library):
        // its parts stay with the caller, and no start is tried again for a while.
        startBackOff_ = std::min<Clock::duration>(
            kMostStartBackOff, std::max<Clock::duration>(kFirstStartBackOff, startBackOff_ * 2));
        startsFrom_ = now + startBackOff_;
        return Reached::kNot;
    }
    startBackOff_ = Clock::duration::zero();
    worker.started = true;
    (void)worker.bell.ring();
    return Reached::kStarted;
}

void StripePool::work(unsigned index) {
    Worker& worker = workers_[index];
    while (worker.bell.waitUntil(Clock::now() + kIdleEnd)) {
        if (stopping_.load(std::memory_order_acquire)) return;
        const Clock::time_point start = Clock::now();
        worker.lateness.store(ticksOf(start) - worker.rungAt.load(std::memory_order_relaxed),
                              std::memory_order_relaxed);
        const unsigned ran = runParts();
        if (ran > 0) {
            worker.partTime.store((ticksOf(Clock::now()) - ticksOf(start)) / ran, std::memory_order_relaxed);
        }
    }
}

// The parts a thread ran are counted as done once it finds none left to
// claim: one write to the shared count a job, not one a part, as every such
// write takes the count's cache line from the core that wrote it last.
unsigned StripePool::runParts() {
    unsigned ran = 0;
    uint64_t claims = claims_.load(std::memory_order_acquire);
    for (;;) {
        const unsigned count = countOf(claims);
        const unsigned index = nextOf(claims);
        if (index >= count) break;
        if (!claims_.compare_exchange_weak(claims, claims + 1, std::memory_order_acquire,
                                           std::memory_order_acquire)) {
            continue;
        }
        part_(job_, index);
        ++ran;
        claims = claims_.load(std::memory_order_acquire);
    }
    // The caller may be asleep waiting for the last parts.
    if (ran > 0 && finished_.fetch_add(ran) + ran == countOf(claims) && awaited_.load())
        (void)allDone_.ring();
    return ran;
}

// The last parts take about one part's time: spinning that long is cheaper
// than sleeping and being woken, unless their worker has lost its core.
void StripePool::awaitParts(unsigned count, Clock::duration spin) {
    const Clock::time_point spinUntil = Clock::now() + spin;
    while (finished_.load(std::memory_order_acquire) < count) {
        if (Clock::now() >= spinUntil) {
            awaited_.store(true);
            // A ring left over from an earlier job only costs one more look.
            while (finished_.load() < count) allDone_.wait();
            awaited_.store(false);
            return;
        }
        MIRELTA_CPU_RELAX();
    }
}

void StripePool::stop() {
    // A share() of another thread ends once its parts have.
    seat_.take();
    stopping_.store(true, std::memory_order_release);
    for (Worker& worker : workers_) {
        if (worker.started) worker.bell.ring();
    }
    for (Worker& worker : workers_) {
        if (worker.thread.joinable()) worker.thread.join();
        worker.bell.reset();
        worker.started = false;
        worker.lateness.store(-1, std::memory_order_relaxed);
    }
    stopping_.store(false, std::memory_order_release);
    partTime_.clear();
    workerPartTime_.clear();
    ringTime_.clear();
    lateness_.clear();
    backOff_ = 0;
    skipped_ = 0;
    lookingAtWaking_ = false;
    lookingAtSharing_ = false;
    sharedTime_.clear();
    aloneTime_.clear();
    aloneBackOff_ = 0;
    aloneSkipped_ = 0;
    sharedSinceAlone_ = 0;
    configured_ = false;
    startsFrom_ = Clock::time_point{};
    startBackOff_ = Clock::duration::zero();
    seat_.leave();
}

}  // namespace mirelta::threading
