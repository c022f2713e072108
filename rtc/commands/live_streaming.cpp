// Starting and stopping the engine's live stream, and its view.
#include "commands/commands.h"
#include "commands/join_info.h"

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
        static AliVideoCanvas canvas;
        engine->setLiveStreamingViewConfig(&canvas);
        if (debugOn()) fre::printMessage("setLiveStreamingViewConfig");
    });
}

}  // namespace

MIRELTA_ENGINE_COMMAND(startLiveStreaming) {
    const AliRtcAuthInfo info = buildJoinInfo(call);
    engine.startLiveStreaming(info, &liveStreamingResultCallback, nullptr);
    return constantTrue();
}

MIRELTA_ENGINE_COMMAND(setLiveStreamingViewConfig) {
    AliVideoCanvas canvas;
    return successFlag(engine.setLiveStreamingViewConfig(&canvas));
}

MIRELTA_ENGINE_COMMAND(stopLiveStreaming) {
    return successFlag(engine.stopLiveStreaming());
}
