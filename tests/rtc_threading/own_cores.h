// The cores the process may run on, and a way for a test to restrict it to
// one of them for a while.
#pragma once

#if defined(_WIN32)
#include <windows.h>
#else
#include <sched.h>
#endif

#include <thread>

// Restores the cores the process (elsewhere than Windows: this thread)
// could run on when it was made.
class OwnCores {
public:
    OwnCores() {
#if defined(_WIN32)
        DWORD_PTR system = 0;
        GetProcessAffinityMask(GetCurrentProcess(), &saved_, &system);
#else
        sched_getaffinity(0, sizeof saved_, &saved_);
#endif
    }
    ~OwnCores() {
#if defined(_WIN32)
        SetProcessAffinityMask(GetCurrentProcess(), saved_);
#else
        sched_setaffinity(0, sizeof saved_, &saved_);
#endif
    }
    OwnCores(const OwnCores&) = delete;
    OwnCores& operator=(const OwnCores&) = delete;

    // Restricts the process (this thread, elsewhere than Windows) to the
    // first core it may run on now.
    bool restrictToOne() {
#if defined(_WIN32)
        const DWORD_PTR one = saved_ & (~saved_ + 1);
        return one != 0 && SetProcessAffinityMask(GetCurrentProcess(), one);
#else
        cpu_set_t one;
        CPU_ZERO(&one);
        for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
            if (CPU_ISSET(cpu, &saved_)) {
                CPU_SET(cpu, &one);
                return sched_setaffinity(0, sizeof one, &one) == 0;
            }
        }
        return false;
#endif
    }

private:
#if defined(_WIN32)
    DWORD_PTR saved_ = 0;
#else
    cpu_set_t saved_;
#endif
};

// How many cores that is now.
inline unsigned ownCoreCount() {
#if defined(_WIN32)
    DWORD_PTR process = 0, system = 0;
    if (!GetProcessAffinityMask(GetCurrentProcess(), &process, &system))
        return std::thread::hardware_concurrency();
    unsigned count = 0;
    for (; process != 0; process &= process - 1) ++count;
    return count;
#else
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof set, &set) != 0) return std::thread::hardware_concurrency();
    return unsigned(CPU_COUNT(&set));
#endif
}
