// One thread sleeps until another rings. A ring is kept until the sleeper
// takes it; a sleeper that waited out its time without one leaves for good
// (retires), and later rings tell the ringer nobody will answer.
//
// On Windows it is a slim reader/writer lock with a condition variable:
// the C++ library's mutex of the mingw build costs a kernel round trip to
// wake a thread, several times as long.
#pragma once

#include <chrono>

#if !defined(_WIN32)
#include <condition_variable>
#include <mutex>
#endif

namespace mirelta::threading {

class Doorbell {
public:
    using Clock = std::chrono::steady_clock;

    Doorbell() noexcept;
    Doorbell(const Doorbell&) = delete;
    Doorbell& operator=(const Doorbell&) = delete;

    // False when the sleeper has retired: nobody will answer, and the ring
    // is not kept. A ring not taken yet stands for this one too.
    bool ring();

    // True once rung (taking the ring); false when `until` passes first,
    // which retires the sleeper.
    bool waitUntil(Clock::time_point until);

    // Until rung; never retires.
    void wait();

    // Rings none kept and no one retired: for a new sleeper.
    void reset();

private:
    bool rung_ = false;
    bool retired_ = false;
#if defined(_WIN32)
    // An SRWLOCK and a CONDITION_VARIABLE, one pointer each and null when
    // initialised, so that <windows.h> stays out of this header.
    void* lock_ = nullptr;
    void* woken_ = nullptr;
#else
    std::mutex lock_;
    std::condition_variable woken_;
#endif
};

}  // namespace mirelta::threading
