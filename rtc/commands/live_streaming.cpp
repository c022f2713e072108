// Starting and stopping the engine's live stream, and its view.
#include "commands/commands.h"
#include "commands/join_info.h"
#include "core/guarded_entry.h"

namespace {

// The engine answers a start request here, on a thread of its own, possibly
// after destroy: it reads the engine once and leaves it alone when gone.
void liveStreamingResultCallback(void*, int32_t code) {
    guardedEntry("liveStreamingResultCallback", [&] {
        if (debugOn()) {
            printLine("\n%s-%s   code=%i", kPrefix, "startLiveStreaming CallBack_Result", code);
        }
        if (code != 0) return;
        AliRtcEngine* engine = RtcGlobals.engine.load();
        if (engine == nullptr) return;
        // The engine may keep using the view it is given, so it lives for the
        // rest of the process; one serves every start.
        static const AliVideoCanvas canvas;
        engine->setLiveStreamingViewConfig(canvas);
        if (debugOn()) printLine("\n%s-%s", kPrefix, "setLiveStreamingViewConfig");
    });
}

}  // namespace

MIRELTA_COMMAND(startLiveStreaming) {
    const fre::Args args(argc, argv);
    entryLine("startLiveStreaming");
    AliRtcEngine* engine = engineOrComplain();
    if (engine == nullptr) return notInitFalse();
    const JoinInfo info = buildJoinInfo(args);
    engine->startLiveStreaming(info, &liveStreamingResultCallback, nullptr);
    return constantTrue();
}

MIRELTA_COMMAND(setLiveStreamingViewConfig) {
    entryLine("setLiveStreamingViewConfig");
    AliRtcEngine* engine = engineOrComplain();
    if (engine == nullptr) return notInitFalse();
    const AliVideoCanvas canvas;
    return successFlag(engine->setLiveStreamingViewConfig(canvas));
}

MIRELTA_COMMAND(stopLiveStreaming) {
    entryLine("stopLiveStreaming");
    AliRtcEngine* engine = engineOrComplain();
    if (engine == nullptr) return notInitFalse();
    return successFlag(engine->stopLiveStreaming());
}
