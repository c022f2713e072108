// The one engine the SDK hands out, the listener it reports to, and the gate
// every notification passes, so that destroy can wait for deliveries.
#pragma once

#include "alirtc_sdk.h"

#include <functional>

namespace alirtcstandin {

using Notify = std::function<void(AliRtcEventListener&)>;

// Makes the engine if there is none; either way it reports to `listener`.
AliRtcEngine* holdEngine(AliRtcEventListener* listener);
// Stops a simulated call, closes the gate, waits for deliveries in progress (other than the
// caller's own), stops the SDK threads and deletes the engine.
void releaseEngine();

AliRtcEngine* heldEngine();
AliRtcEventListener* heldListener();

// Calls `notify` with the listener on this thread; false when no engine (or
// no listener) is held.
bool deliverNow(const Notify& notify);

}  // namespace alirtcstandin
