// What the code says runs on the runtime's thread only, checked in a debug
// build: the first check binds it to its thread, and a check on any other
// thread prints what was broken and aborts, since state kept without a lock
// would be raced. detach() lets the next check bind again, where the runtime
// lets the library go. A release build (NDEBUG) keeps and checks nothing.
// To clang's thread-safety analysis the runtime's thread is a capability:
// data GUARDED_BY it is touched only after a check, or in a function that
// REQUIRES it.
#pragma once

#include "thread_annotations.h"

#ifndef NDEBUG
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <thread>
#endif

namespace fre {

#ifdef NDEBUG

class CAPABILITY("the runtime's thread") ThreadCheck {
public:
    constexpr explicit ThreadCheck(const char*) noexcept {}
    void check(const char*) const noexcept ASSERT_CAPABILITY(this) {}
    void detach() noexcept {}
};

#else

class CAPABILITY("the runtime's thread") ThreadCheck {
public:
    // `rule`: whose rule it is and what it keeps to one thread, for the message.
    explicit ThreadCheck(const char* rule) noexcept : rule_(rule) {}
    ThreadCheck(const ThreadCheck&) = delete;
    ThreadCheck& operator=(const ThreadCheck&) = delete;

    // `what`: the entry being made, for the message.
    void check(const char* what) noexcept ASSERT_CAPABILITY(this) {
        const std::thread::id self = std::this_thread::get_id();
        std::thread::id bound{};
        if (owner_.compare_exchange_strong(bound, self) || bound == self) return;
        std::fprintf(stderr, "%s: %s called on another thread than the runtime's (that of the first call)\n",
                     rule_, what);
        std::fflush(stderr);
        std::abort();
    }

    void detach() noexcept { owner_.store(std::thread::id{}); }

private:
    const char* const rule_;
    std::atomic<std::thread::id> owner_{std::thread::id{}};
};

#endif

// The runtime's thread of the extension this is built into, defined once
// by each and detached in its extension finalizer.
extern ThreadCheck runtimeThread;

}  // namespace fre
