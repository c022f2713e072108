// Starting and stopping the engine's live stream, and its view.
#include "commands/commands.h"
#include "commands/join_info.h"
#include "glue/never_destroyed.h"
#include "threading/module_reference.h"

using mirelta::threading::ModuleReference;

namespace {

// The engine may answer a start at any time, after destroy too and after
// the runtime has let the library go: once it holds our callback, the
// library stays loaded for the rest of the process. Never destroyed, so
// that nothing is given back at process exit either.
bool libraryKeptForLateResults() {
    static fre::NeverDestroyed<ModuleReference> reference;
    return reference.get().held() || reference.get().acquire();
}

// The view the engine is given: it may keep using it, so it lives as long
// as the library, which is never unloaded under it (above), and is never
// destroyed. One serves every call.
AliVideoCanvas& liveStreamingView() {
    static fre::NeverDestroyed<AliVideoCanvas> canvas;
    return canvas.get();
}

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
        engine->setLiveStreamingViewConfig(&liveStreamingView());
        if (debugOn()) fre::printMessage("setLiveStreamingViewConfig");
    });
}

}  // namespace

FREObject startLiveStreaming(const fre::Call& call, AliRtcEngine& engine) {
    const AliRtcAuthInfo info = buildJoinInfo(call);
    // No callback is handed over that could find the library gone.
    if (!libraryKeptForLateResults()) return fre::newBool(false);
    engine.startLiveStreaming(info, &liveStreamingResultCallback, nullptr);
    return constantTrue();
}

FREObject setLiveStreamingViewConfig(const fre::Call&, AliRtcEngine& engine) {
    return successFlag(engine.setLiveStreamingViewConfig(&liveStreamingView()));
}

FREObject stopLiveStreaming(const fre::Call&, AliRtcEngine& engine) {
    return successFlag(engine.stopLiveStreaming());
}
