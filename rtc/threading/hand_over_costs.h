// Whether waking workers for a job of equal parts pays, from what the
// latest jobs cost: the caller's time per part, a worker's (often more: its
// core's caches hold none of the frame), the caller's time to ring one
// sleeping worker, and the time from that ring until the worker runs.
//
// The caller rings k workers, then runs parts; the j-th worker runs from
// j rings plus its lateness on. A worker is worth waking when it saves the
// caller at least half the CPU it adds to the machine (its wake, about two
// rings, and its parts' extra time), as a moment of the runtime thread, which
// runs all of the application's ActionScript and its rendering, is worth
// two of a core that would otherwise idle.
#pragma once

namespace mirelta::threading {

struct HandOverCosts {
    double callerPart = 0;  // seconds
    double workerPart = 0;
    double ring = 0;
    double lateness = 0;
};

// How many of up to `limit` workers to wake for `parts` parts.
unsigned workersThatPay(const HandOverCosts& costs, unsigned parts, unsigned limit);

}  // namespace mirelta::threading
