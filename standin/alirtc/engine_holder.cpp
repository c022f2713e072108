/*
 * Holds at most one engine with its listener and counts the notifications in progress. deliverNow
 * checks both pointers and raises the count under one lock, then calls the listener with the lock
 * released; DeliveryScope lowers the count and wakes a waiting release. releaseEngine clears the
 * pointers, which turns new deliveries away, and waits for the running ones before it deletes the
 * engine.
 */
#include "engine_holder.h"

#include "call_simulation.h"
#include "sdk_threads.h"
#include "standin_engine.h"

#include <condition_variable>
#include <mutex>

namespace alirtcstandin {

namespace {

struct Holder {
    std::mutex mutex;
    std::condition_variable quiet;
    StandInEngine* engine = nullptr;
    AliRtcEventListener* listener = nullptr;
    // Deliveries in progress on all threads together, guarded by the mutex; tDeliveries is this
    // thread's share.
    int deliveries = 0;
};

Holder& holder() {
    static Holder* instance = new Holder;
    return *instance;
}

// Deliveries in progress on this thread: destroy called from inside one
// must not wait for itself.
thread_local int tDeliveries = 0;

class DeliveryScope {
public:
    DeliveryScope() { ++tDeliveries; }
    ~DeliveryScope() {
        --tDeliveries;
        Holder& h = holder();
        {
            std::lock_guard<std::mutex> lock(h.mutex);
            --h.deliveries;
        }
        h.quiet.notify_all();
    }
    DeliveryScope(const DeliveryScope&) = delete;
    DeliveryScope& operator=(const DeliveryScope&) = delete;
};

}  // namespace

AliRtcEngine* holdEngine(AliRtcEventListener* listener) {
    Holder& h = holder();
    std::lock_guard<std::mutex> lock(h.mutex);
    // A second request keeps the engine and only replaces the listener.
    if (h.engine == nullptr) h.engine = new StandInEngine;
    h.listener = listener;
    return h.engine;
}

void releaseEngine() {
    // Runs before the mutex is taken: stopCall joins threads, and one of them may need that mutex
    // in deliverNow to finish.
    stopCall();
    Holder& h = holder();
    StandInEngine* engine = nullptr;
    {
        std::unique_lock<std::mutex> lock(h.mutex);
        engine = h.engine;
        h.engine = nullptr;
        h.listener = nullptr;
        // Inside one notification 1 <= 1 lets destroy go on; with another running elsewhere, 2 <=
        // 1 makes it wait.
        h.quiet.wait(lock, [&] { return h.deliveries <= tDeliveries; });
    }
    stopSdkThreads();
    delete engine;
}

AliRtcEngine* heldEngine() {
    std::lock_guard<std::mutex> lock(holder().mutex);
    return holder().engine;
}

AliRtcEventListener* heldListener() {
    std::lock_guard<std::mutex> lock(holder().mutex);
    return holder().listener;
}

bool deliverNow(const Notify& notify) {
    Holder& h = holder();
    AliRtcEventListener* listener = nullptr;
    {
        std::lock_guard<std::mutex> lock(h.mutex);
        if (h.engine == nullptr || h.listener == nullptr) return false;
        listener = h.listener;
        ++h.deliveries;
    }
    // Made after the count is raised, and lowers it again even when `notify` throws.
    DeliveryScope scope;
    notify(*listener);
    return true;
}

}  // namespace alirtcstandin
