// AliRtcEngine's statics: the one engine, its destruction and the SDK-wide
// settings.
#include "alirtc_sdk.h"

#include "call_text.h"
#include "engine_holder.h"
#include "sdk_state.h"

using namespace alirtcstandin;

AliRtcEngine* AliRtcEngine::sharedInstance(AliRtcEventListener* listener, const AliRtc::String& extras) {
    // Recorded before the answer is looked up, so a request that is refused an engine shows in the
    // calls as well.
    state().record(callLine("AliRtcEngine::sharedInstance",
                            {listener != nullptr ? "listener" : "null", quoted(extras)}));
    // A refusal returns before holdEngine, so an engine made earlier stays held and keeps its
    // listener.
    if (!state().answers().givesEngine) return nullptr;
    return holdEngine(listener);
}

void AliRtcEngine::destroy() {
    // Recorded first, since releaseEngine can block until deliveries on other threads are over.
    state().record(callLine("AliRtcEngine::destroy"));
    releaseEngine();
}

const char* AliRtcEngine::getSdkVersion() {
    state().record(callLine("AliRtcEngine::getSdkVersion"));
    return state().sdkVersion();
}

int32_t AliRtcEngine::setLogDirPath(const AliRtc::String& dir) {
    state().record(callLine("AliRtcEngine::setLogDirPath", {quoted(dir)}));
    return state().intResult("AliRtcEngine::setLogDirPath");
}

void AliRtcEngine::uploadLog() { state().record(callLine("AliRtcEngine::uploadLog")); }

void AliRtcEngine::setH5CompatibleMode(bool enable) {
    state().record(callLine("AliRtcEngine::setH5CompatibleMode", {boolText(enable)}));
    // Writes the same answer that a test sets through setBoolResult for the getter, so
    // getH5CompatibleMode gives back the latest value from either side.
    state().changeAnswers([enable](Answers& a) { a.h5CompatibleMode = enable; });
}

bool AliRtcEngine::getH5CompatibleMode() {
    state().record(callLine("AliRtcEngine::getH5CompatibleMode"));
    return state().answers().h5CompatibleMode;
}
