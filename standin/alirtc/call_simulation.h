// The simulated call's threads: start, wait for the end, stop early.
#pragma once

#include "alirtc_standin.h"

namespace alirtcstandin {

void startCall(const CallOptions& options);
void waitForCallEnd();
// Wakes the call's threads and joins them; a call thread that stops its own
// call is left to end by itself.
void stopCall();

}  // namespace alirtcstandin
