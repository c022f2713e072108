// Contexts and the status events raised on them; the one part of the
// runtime that any thread may call.
#include "air_standin.h"
#include "call_state.h"
#include "violations.h"

#include <mutex>
#include <unordered_set>

namespace airstandin {
namespace {

// The mutex guards the other three fields. Contexts are kept as plain integers and are only
// compared, never dereferenced.
struct EventState {
    std::mutex mutex;
    std::unordered_set<uintptr_t> contexts;
    std::vector<StatusEvent> events;
    EventSink sink;
};

EventState& eventState() {
    static EventState* s = new EventState;  // engine threads may outlive statics
    return *s;
}

}  // namespace

// The handle is a token cast to a pointer type. It points to no object, so there is nothing to
// free.
FREContext newContext() {
    const uintptr_t token = detail::newToken();
    std::lock_guard<std::mutex> lock(eventState().mutex);
    eventState().contexts.insert(token);
    return reinterpret_cast<FREContext>(token);
}

// Forgetting an unknown context does nothing. Events already kept for this one stay in the list.
void forgetContext(FREContext ctx) {
    std::lock_guard<std::mutex> lock(eventState().mutex);
    eventState().contexts.erase(reinterpret_cast<uintptr_t>(ctx));
}

std::vector<StatusEvent> events() {
    std::lock_guard<std::mutex> lock(eventState().mutex);
    return eventState().events;
}

// The swap empties the list under the lock, so no event is taken twice and none raised meanwhile
// is lost.
std::vector<StatusEvent> takeEvents() {
    std::vector<StatusEvent> taken;
    std::lock_guard<std::mutex> lock(eventState().mutex);
    taken.swap(eventState().events);
    return taken;
}

namespace detail {
void eventHolds(Holds& h) {
    std::lock_guard<std::mutex> lock(eventState().mutex);
    h.contexts = eventState().contexts.size();
    h.events = eventState().events.size();
}
}  // namespace detail

// Dispatch runs the sink under this same lock, so once this returns the former sink is no longer
// running. Events kept earlier are not replayed to the new one.
void setEventSink(EventSink sink) {
    std::lock_guard<std::mutex> lock(eventState().mutex);
    eventState().sink = std::move(sink);
}

// The sink stays set. The violation log has its own mutex and is cleared after the event lock is
// released, so the two locks are not held together here.
void reset() {
    {
        std::lock_guard<std::mutex> lock(eventState().mutex);
        eventState().contexts.clear();
        eventState().events.clear();
    }
    detail::clearViolationLog();
}

}  // namespace airstandin

extern "C" FRE_IMPORT FREResult FRE_CALL FREDispatchStatusEventAsync(FREContext ctx, const uint8_t* code,
                                                                     const uint8_t* level) {
    static const char* const call = "FREDispatchStatusEventAsync";
    if (code == nullptr || level == nullptr) {
        airstandin::detail::recordViolation(call, code == nullptr ? "null code" : "null level");
        return FRE_INVALID_ARGUMENT;
    }
    try {
        // Copied before taking the lock; the caller frees both right after.
        airstandin::StatusEvent event{ctx, reinterpret_cast<const char*>(code),
                                      reinterpret_cast<const char*>(level)};
        std::lock_guard<std::mutex> lock(airstandin::eventState().mutex);
        if (airstandin::eventState().contexts.count(reinterpret_cast<uintptr_t>(ctx)) == 0) {
            airstandin::detail::recordViolation(call, "context that the runtime does not know");
            return FRE_INVALID_ARGUMENT;
        }
        if (airstandin::eventState().sink) {
            airstandin::eventState().sink(event);
        } else {
            airstandin::eventState().events.push_back(std::move(event));
        }
        return FRE_OK;
    } catch (const std::bad_alloc&) {
        return FRE_INSUFFICIENT_MEMORY;
    }
}
