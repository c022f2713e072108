// Diagnostics switch, engine creation and destruction, and the SDK's
// process-wide settings.
#include "commands/commands.h"
#include "core/extension_pool.h"
#include "events/listener.h"
#include "glue/never_destroyed.h"
#include "threading/module_reference.h"

#include <memory>
#include <new>
#include <utility>
#include <vector>

using mirelta::threading::ModuleReference;

namespace {

// Listeners replaced by a repeated sharedInstance. The engine may still call
// them until it is destroyed, so they live until destroy.
std::vector<std::unique_ptr<ANEAliRtcEventListener>>& retiredListeners() {
    static std::vector<std::unique_ptr<ANEAliRtcEventListener>> retired;
    return retired;
}

// Held from sharedInstance to destroy: the engine calls the listener from
// threads of its own, and an application that never calls destroy lets the
// runtime unload the library under them. Never destroyed, so that nothing
// is released at process exit (on Windows, under the loader lock).
ModuleReference& engineReference() {
    static fre::NeverDestroyed<ModuleReference> reference;
    return reference.get();
}

// 0 to 6 name a level; any other turns logging off.
AliRtcLogLevel mappedLogLevel(int32_t level) {
    return sdkEnum(level, AliRtcLogLevelDump, AliRtcLogLevelFatal).value_or(AliRtcLogLevelNone);
}

}  // namespace

FREObject initRTCSdk(const fre::Call& call) {
    // Straight into the switch: an argument that does not convert leaves it
    // as it was.
    const uint32_t debug = fre::readBoolWord(call[0], RtcGlobals.debugLog.load());
    RtcGlobals.debugLog.store(debug);
    const bool h5Mode = call.boolean(1);

    printLine("\n%s%s - %s", kPrefix, "initRTCSdk Mode:", debug == 1 ? "debug" : "release");
    fre::printMessage(h5Mode ? "H5CompatibleMode true" : "H5CompatibleMode false");
    AliRtcEngine::setH5CompatibleMode(h5Mode);
    return constantTrue();
}

FREObject getH5CompatibleMode(const fre::Call&) { return boolResult(AliRtcEngine::getH5CompatibleMode()); }

FREObject sharedInstance(const fre::Call& call) {
    auto listener = std::make_unique<ANEAliRtcEventListener>();
    listener->context = RtcGlobals.context;
    // Up to its first zero byte, like every engine text: the payloads that
    // carry it would otherwise end there.
    listener->localUserId = call.string(0).c_str();

    // Room for the listener this one replaces, made before the SDK holds the
    // new one: from then on nothing may fail and free it.
    std::vector<std::unique_ptr<ANEAliRtcEventListener>>& retired = retiredListeners();
    if (RtcGlobals.listener != nullptr) retired.reserve(retired.size() + 1);

    // Taken before the SDK holds the listener; given back (we are inside a
    // call of the runtime) unless an engine comes of it.
    ModuleReference reference;
    if (!engineReference().held() && !reference.acquire()) {
        fre::printMessage("sharedInstance failed");
        return fre::newBool(false);
    }

    AliRtcEngine* engine = AliRtcEngine::sharedInstance(listener.get(), AliRtc::String(""));
    if (engine == nullptr) {
        // What was held before stays held.
        fre::printMessage("sharedInstance failed");
        return fre::newBool(false);
    }
    if (RtcGlobals.listener != nullptr) retired.emplace_back(RtcGlobals.listener);
    RtcGlobals.listener = listener.release();
    RtcGlobals.engine.store(engine);
    if (reference.held()) engineReference() = std::move(reference);
    forgetMissingOperations();
    // No frame reaches the listener until the engine is asked for them.
#if MIRELTA_ENGINE_HAS_VIDEO_SAMPLE_OBSERVER
    engine->registerVideoSampleObserver();
#else
    noSuchOperation("registerVideoSampleObserver");
#endif
    return constantTrue();
}

FREObject destroy(const fre::Call&) {
    // Cleared first, so that a live-streaming result arriving meanwhile
    // finds no engine rather than one being destroyed.
    AliRtcEngine* engine = RtcGlobals.engine.exchange(nullptr);
#if MIRELTA_ENGINE_HAS_VIDEO_SAMPLE_OBSERVER
    if (engine != nullptr) engine->unRegisterVideoSampleObserver();
#else
    (void)engine;
#endif
    AliRtcEngine::destroy();
    // The SDK notifies no listener once destroy has returned. Nothing below
    // allocates or throws, so that a destroy short of memory still ends all
    // that belonged to the engine.
    std::unique_ptr<ANEAliRtcEventListener> listener(RtcGlobals.listener);
    RtcGlobals.listener = nullptr;
    if (listener) listener->clearFrameStore();
    listener.reset();
    retiredListeners().clear();
    stripePool().stop();
    // No code of ours runs any more but this call, and the runtime holds the
    // library until it returns: it may be unloaded next.
    engineReference().release();
    return constantTrue();
}

FREObject uploadLog(const fre::Call&) {
    AliRtcEngine::uploadLog();
    return constantTrue();
}

FREObject setLogDirPath(const fre::Call& call) {
    const std::string path = call.string(0);
    if (debugOn()) printLine("\n%s-%s  =  %s", kPrefix, "setLogDirPath", path.c_str());
    return successFlag(AliRtcEngine::setLogDirPath(AliRtc::String(path.c_str())));
}

FREObject setLogLevel(const fre::Call& call) {
    const int32_t level = call.int32(0);
    if (debugOn()) printLine("\n%s-%s  = %i", kPrefix, "setLogLevel", level);
    AliRtcEngine* engine = engineOrComplain();
    if (engine == nullptr) return notInitFalse();
    engine->setLogLevel(mappedLogLevel(level));
    return constantTrue();
}

FREObject getSdkVersion(const fre::Call&) { return textResult(AliRtcEngine::getSdkVersion()); }
