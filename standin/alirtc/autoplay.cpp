#include "autoplay.h"

#include "call_environment.h"
#include "call_simulation.h"
#include "engine_holder.h"
#include "sdk_threads.h"

#include <atomic>
#include <cstdio>
#include <string>
#include <vector>

namespace alirtcsim {

namespace {

std::atomic<bool> gDriven{false};

}  // namespace

void markDriven() { gDriven = true; }

bool driven() { return gDriven; }

void joinedChannel() {
    if (gDriven) return;
    std::vector<std::string> refused;
    const CallOptions call = callFromEnvironment(&refused);
    for (const std::string& line : refused) std::fprintf(stderr, "AliRTCSdk simulator: %s\n", line.c_str());
    startCall(call);
}

void leftChannel() {
    if (gDriven) return;
    stopCall();
    // After the call's last notification, from a thread of the SDK's as a real leave is.
    postToSdkThread(0, [] { deliverNow([](AliRtcEventListener& l) { l.onLeaveChannelResult(0); }); });
}

}  // namespace alirtcsim
