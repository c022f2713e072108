// The library's one process-wide record.
#pragma once

#include "engine.h"
#include "fre.h"
#include "thread_check.h"

#include <atomic>
#include <cstdint>

class ANEAliRtcEventListener;

struct RtcGlobalsRecord {
    // Written on the runtime's thread only; atomic because the live-streaming
    // result callback reads it on the engine's threads.
    std::atomic<AliRtcEngine*> engine{nullptr};
    ANEAliRtcEventListener* listener GUARDED_BY(fre::runtimeThread) = nullptr;
    // Non-zero: diagnostics on. Read by that callback too.
    std::atomic<uint32_t> debugLog{0};
    FREContext context GUARDED_BY(fre::runtimeThread) = nullptr;
};

extern RtcGlobalsRecord RtcGlobals;

inline bool debugOn() { return RtcGlobals.debugLog.load(std::memory_order_relaxed) != 0; }
