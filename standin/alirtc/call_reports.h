// The periodic reports of a simulated call, with plausible figures that
// grow with the call's length.
#pragma once

#include "alirtc_standin.h"

#include <cstdint>

namespace alirtcstandin {

// Report number `tick` (1, 2, ...) at `elapsedMs` into the call.
void deliverReports(const CallOptions& options, uint64_t tick, int64_t elapsedMs);

}  // namespace alirtcstandin
