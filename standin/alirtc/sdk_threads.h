// The SDK's own worker threads, 0..7: each runs its FIFO queue of tasks in
// order. Started on first use; stop() drops what is queued and joins them.
#pragma once

#include <functional>

namespace alirtcstandin {

constexpr int kSdkThreads = 8;

using Task = std::function<void()>;

// False (task dropped) when `thread` is outside 0..7.
bool postToSdkThread(int thread, Task task);
// Until every thread has run what was queued so far (a caller that is
// itself an SDK thread does not wait for its own current task).
void waitSdkThreadsIdle();
// Drops queued tasks, lets running ones finish and joins the threads; an SDK
// thread that stops the others is left to end by itself.
void stopSdkThreads();
// The SDK thread number of the caller, or -1.
int currentSdkThread();

}  // namespace alirtcstandin
