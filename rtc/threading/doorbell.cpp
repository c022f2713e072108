/*
 * Passes a wake-up to one sleeping thread through two flags, rung_ and retired_, which the methods
 * touch only under lock_. ring sets rung_ and wakes the sleeper, and the waits clear it as they
 * take it. Once waitUntil has timed out, ring answers false until reset prepares the bell for a
 * new sleeper. The Windows and standard-library halves follow the same steps.
 */
#include "threading/doorbell.h"

#if defined(_WIN32)
#include <windows.h>
#endif

namespace mirelta::threading {

#if defined(_WIN32)

static_assert(sizeof(SRWLOCK) == sizeof(void*) && sizeof(CONDITION_VARIABLE) == sizeof(void*),
              "the doorbell's fields hold these");

namespace {

PSRWLOCK srw(void*& field) { return reinterpret_cast<PSRWLOCK>(&field); }
PCONDITION_VARIABLE condition(void*& field) { return reinterpret_cast<PCONDITION_VARIABLE>(&field); }

class Held {
public:
    explicit Held(void*& lock) : lock_(srw(lock)) { AcquireSRWLockExclusive(lock_); }
    ~Held() { ReleaseSRWLockExclusive(lock_); }
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;

private:
    PSRWLOCK lock_;
};

// Whole milliseconds, rounded up so that a wait never ends early.
DWORD millisecondsUntil(Doorbell::Clock::time_point until) {
    const auto left = until - Doorbell::Clock::now();
    if (left <= Doorbell::Clock::duration::zero()) return 0;
    const auto ms = std::chrono::ceil<std::chrono::milliseconds>(left).count();
    // INFINITE would mean no timeout at all, so longer waits are capped just below it and the
    // caller's loop sleeps again. A remaining 0.2 ms becomes 1.
    return ms >= INFINITE ? INFINITE - 1 : DWORD(ms);
}

}  // namespace

Doorbell::Doorbell() noexcept {
    InitializeSRWLock(srw(lock_));
    InitializeConditionVariable(condition(woken_));
}

bool Doorbell::ring() {
    {
        Held held(lock_);
        if (retired_) return false;
        if (rung_) return true;
        rung_ = true;
    }
    // Woken after the lock is released, so the sleeper need not wait for the ringer to let go of
    // it.
    WakeConditionVariable(condition(woken_));
    return true;
}

bool Doorbell::waitUntil(Clock::time_point until) {
    Held held(lock_);
    // Condition variables can wake without a ring, so the flag decides. It is tested before the
    // clock: a ring kept by the deadline is still taken.
    while (!rung_) {
        if (Clock::now() >= until) {
            // Set under the lock that ring takes, so a ring is either seen here or refused, never
            // lost between.
            retired_ = true;
            return false;
        }
        SleepConditionVariableSRW(condition(woken_), srw(lock_), millisecondsUntil(until), 0);
    }
    rung_ = false;
    return true;
}

void Doorbell::wait() {
    Held held(lock_);
    while (!rung_) SleepConditionVariableSRW(condition(woken_), srw(lock_), INFINITE, 0);
    rung_ = false;
}

void Doorbell::reset() {
    Held held(lock_);
    rung_ = false;
    retired_ = false;
}

#else

Doorbell::Doorbell() noexcept = default;

bool Doorbell::ring() {
    {
        std::lock_guard<std::mutex> held(lock_);
        if (retired_) return false;
        if (rung_) return true;
        rung_ = true;
    }
    woken_.notify_one();
    return true;
}

bool Doorbell::waitUntil(Clock::time_point until) {
    std::unique_lock<std::mutex> held(lock_);
    // On a timeout the result is the predicate's value, so a ring that came just in time still
    // counts.
    if (!woken_.wait_until(held, until, [&] { return rung_; })) {
        retired_ = true;
        return false;
    }
    rung_ = false;
    return true;
}

void Doorbell::wait() {
    std::unique_lock<std::mutex> held(lock_);
    woken_.wait(held, [&] { return rung_; });
    rung_ = false;
}

void Doorbell::reset() {
    std::lock_guard<std::mutex> held(lock_);
    rung_ = false;
    retired_ = false;
}

#endif

}  // namespace mirelta::threading
