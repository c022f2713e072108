/*
 * Carries status events from whatever thread raises them to one JavaScript handler on the main
 * thread. The sink set by start copies each event into a heap record and queues it; deliver later
 * looks up its context number, calls the handler if both still exist, and frees the record. The
 * map of live contexts therefore needs no lock, while the two counters are atomic because raising
 * threads touch them.
 */
#include "events.h"

#include "air_standin.h"
#include "napi_util.h"

#include <atomic>
#include <mutex>
#include <string>
#include <unordered_map>

namespace bridge::events {
namespace {

// Owned by the queue once queued, and by the sink again if queueing fails.
struct Pending {
    uintptr_t context;
    std::string code;
    std::string level;
};

napi_threadsafe_function queue = nullptr;
napi_ref handler = nullptr;
std::atomic<uint64_t> raisedCount{0};
// Dropped events count too, so this catches up with raisedCount once nothing is pending.
std::atomic<uint64_t> deliveredCount{0};
// Runtime context -> the bridge's context number; main thread only.
std::unordered_map<uintptr_t, uint32_t> live;

void deliver(napi_env env, napi_value, void*, void* data) {
    Pending* event = static_cast<Pending*>(data);
    const auto context = live.find(event->context);
    // Aborting the queue runs this for leftover events with a null env, when only freeing and
    // counting are allowed.
    const bool wanted = env != nullptr && handler != nullptr && context != live.end();
    if (wanted) {
        napi_value fn = nullptr;
        napi_get_reference_value(env, handler, &fn);
        napi_value args[3] = {fromNumber(env, context->second), fromText(env, event->code),
                              fromText(env, event->level)};
        napi_value global = nullptr;
        napi_get_global(env, &global);
        napi_value ignored = nullptr;
        // A throwing handler surfaces as node's uncaught exception.
        napi_call_function(env, global, fn, 3, args, &ignored);
    }
    delete event;
    deliveredCount++;
}

}  // namespace

void start(napi_env env) {
    napi_value name = fromText(env, "status events");
    // The 0 leaves the queue unbounded; the 1 is the single hold that stop releases.
    check(env, napi_create_threadsafe_function(env, nullptr, nullptr, name, 0, 1, nullptr, nullptr, nullptr,
                                               deliver, &queue));
    check(env, napi_unref_threadsafe_function(env, queue));
    airstandin::setEventSink([](const airstandin::StatusEvent& e) {
        auto* event = new Pending{reinterpret_cast<uintptr_t>(e.context), e.code, e.level};
        raisedCount++;
        if (napi_call_threadsafe_function(queue, event, napi_tsfn_nonblocking) != napi_ok) {
            delete event;
            deliveredCount++;
        }
    });
}

void stop() {
    airstandin::setEventSink(nullptr);
    if (queue != nullptr) napi_release_threadsafe_function(queue, napi_tsfn_abort);
    queue = nullptr;
    live.clear();
}

void setHandler(napi_env env, napi_value fn) {
    if (handler != nullptr) napi_delete_reference(env, handler);
    handler = nullptr;
    check(env, napi_create_reference(env, fn, 1, &handler));
}

// A runtime address used again takes the new number.
void contextMade(uint32_t id, uintptr_t runtimeContext) { live[runtimeContext] = id; }

void contextDisposed(uint32_t id) {
    // The map is keyed by runtime context, so a number has to be searched for.
    for (auto it = live.begin(); it != live.end(); ++it) {
        if (it->second == id) {
            live.erase(it);
            return;
        }
    }
}

uint64_t raised() { return raisedCount.load(); }
uint64_t delivered() { return deliveredCount.load(); }

}  // namespace bridge::events
