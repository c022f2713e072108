#include "autoplay.h"

#include "call_environment.h"
#include "call_simulation.h"
#include "engine_holder.h"
#include "sdk_threads.h"

#include <atomic>

namespace alirtcsim {

namespace {

std::atomic<bool> gDriven{false};

}  // namespace

void markDriven() { gDriven = true; }

bool driven() { return gDriven; }

void joinedChannel() {
    if (!gDriven) startCall(callFromEnvironment());
}

void leftChannel() {
    if (gDriven) return;
    stopCall();
    // After the call's last notification, from a thread of the SDK's as a real leave is.
    postToSdkThread(0, [] { deliverNow([](AliRtcEventListener& l) { l.onLeaveChannelResult(0); }); });
}

}  // namespace alirtcsim
