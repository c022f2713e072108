#include "threading/hand_over_costs.h"

namespace mirelta::threading {

namespace {

constexpr double kRuntimeTimeWorth = 2;
// A worker's own side of a wake and of falling asleep again, in rings: so
// measured on Linux and under wine.
constexpr double kWakeRings = 2;

struct Split {
    double finish;  // of the caller
    double cpu;     // of every thread
};

// The caller's finish when all `k` workers help: its parts and theirs make
// up the job, each at its own pace from its own start.
Split splitAmong(const HandOverCosts& c, double parts, unsigned k) {
    double starts = 0;  // over the workers' paces
    for (unsigned j = 1; j <= k; ++j) starts += (j * c.ring + c.lateness) / c.workerPart;
    const double finish =
        (parts + k * c.ring / c.callerPart + starts) / (1 / c.callerPart + k / c.workerPart);
    double cpu = finish;
    for (unsigned j = 1; j <= k; ++j) cpu += finish - (j * c.ring + c.lateness) + kWakeRings * c.ring;
    return {finish, cpu};
}

}  // namespace

unsigned workersThatPay(const HandOverCosts& costs, unsigned parts, unsigned limit) {
    if (!(costs.callerPart > 0) || !(costs.workerPart > 0) || costs.ring < 0 || costs.lateness < 0) return 0;
    unsigned worth = 0;
    Split best{parts * costs.callerPart, parts * costs.callerPart};
    for (unsigned k = 1; k <= limit; ++k) {
        const Split split = splitAmong(costs, parts, k);
        // The last one would come when the job is done.
        if (k * costs.ring + costs.lateness >= split.finish) break;
        if ((best.finish - split.finish) * kRuntimeTimeWorth < split.cpu - best.cpu) break;
        worth = k;
        best = split;
    }
    return worth;
}

}  // namespace mirelta::threading
