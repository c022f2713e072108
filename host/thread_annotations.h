// Who may touch what, said on the data so that clang's -Wthread-safety
// checks it: a field GUARDED_BY a capability (a mutex, the runtime's thread)
// is read or written only while it is held; a function that REQUIRES one is
// called only while it is held. Other compilers see nothing.
#pragma once

#include <mutex>

// Clang's GNU attributes, where the compiler has them: not under MSVC's
// rules (cl.exe, clang-cl), nor in gcc, which has no capabilities.
#if !defined(_MSC_VER) && defined(__has_attribute)
#if __has_attribute(capability)
#define THREAD_ANNOTATION(x) __attribute__((x))
#endif
#endif
#ifndef THREAD_ANNOTATION
#define THREAD_ANNOTATION(x)
#endif

// A type whose objects are held and given up: `x` names the kind in messages.
#define CAPABILITY(x) THREAD_ANNOTATION(capability(x))
// An object that holds a capability from its construction to its end.
#define SCOPED_CAPABILITY THREAD_ANNOTATION(scoped_lockable)
#define GUARDED_BY(x) THREAD_ANNOTATION(guarded_by(x))
#define PT_GUARDED_BY(x) THREAD_ANNOTATION(pt_guarded_by(x))
#define REQUIRES(...) THREAD_ANNOTATION(requires_capability(__VA_ARGS__))
#define EXCLUDES(...) THREAD_ANNOTATION(locks_excluded(__VA_ARGS__))
#define ACQUIRE(...) THREAD_ANNOTATION(acquire_capability(__VA_ARGS__))
#define RELEASE(...) THREAD_ANNOTATION(release_capability(__VA_ARGS__))
#define TRY_ACQUIRE(...) THREAD_ANNOTATION(try_acquire_capability(__VA_ARGS__))
// After the call the capability is held, the function having checked it
// (or, in a release build, trusting it).
#define ASSERT_CAPABILITY(x) THREAD_ANNOTATION(assert_capability(x))
#define NO_THREAD_SAFETY_ANALYSIS THREAD_ANNOTATION(no_thread_safety_analysis)

namespace fre {

// std::mutex as the analysis knows one (the standard library's is not
// annotated).
class CAPABILITY("mutex") Mutex {
public:
    void lock() ACQUIRE() { mutex_.lock(); }
    void unlock() RELEASE() { mutex_.unlock(); }

private:
    std::mutex mutex_;
};

// Holds the mutex for its scope, as std::lock_guard does.
class SCOPED_CAPABILITY MutexLock {
public:
    explicit MutexLock(Mutex& mutex) ACQUIRE(mutex) : mutex_(mutex) { mutex_.lock(); }
    ~MutexLock() RELEASE() { mutex_.unlock(); }
    MutexLock(const MutexLock&) = delete;
    MutexLock& operator=(const MutexLock&) = delete;

private:
    Mutex& mutex_;
};

}  // namespace fre
