#include "autoplay.h"

#include "call_environment.h"
#include "call_simulation.h"
#include "engine_holder.h"
#include "sdk_threads.h"
#include "simulation_switch.h"

#include <atomic>
#include <cstdio>
#include <string>
#include <vector>

namespace alirtcstandin {

namespace {

const char* const kWho = "AliRTCSdk simulator";

std::atomic<bool> gDriven{false};
std::atomic<bool> gSimulatedCall{standin::simulationFromEnvironment("ALIRTC_SIM_CALL", kWho)};

}  // namespace

bool simulatedCallOn() { return gSimulatedCall; }

void setSimulatedCallOn(bool on) { gSimulatedCall = on; }

void markDriven() { gDriven = true; }

bool driven() { return gDriven; }

void joinedChannel() {
    if (!gSimulatedCall) return;
    std::vector<std::string> refused;
    const CallOptions call = callFromEnvironment(&refused);
    for (const std::string& line : refused) std::fprintf(stderr, "%s: %s\n", kWho, line.c_str());
    startCall(call);
}

void leftChannel() {
    if (!gSimulatedCall) return;
    stopCall();
    // After the call's last notification, from a thread of the SDK's as a real leave is.
    postToSdkThread(0, [] { deliverNow([](AliRtcEventListener& l) { l.onLeaveChannelResult(0); }); });
}

}  // namespace alirtcstandin
