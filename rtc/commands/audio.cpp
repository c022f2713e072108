// Local audio: audio-only mode, the microphone, capture and playout devices,
// volumes, subscribed audio format and volume reports. Without an engine
// every one of them answers no object.
#include "commands/commands.h"
#include "commands/name_list.h"

#include <string>

// The argument is read only once an engine is known to exist. A call without arguments is still in
// bounds, because Args gives the null FREObject for a missing position. The engine's code goes
// back unchanged.
MIRELTA_COMMAND(setAudioOnlyMode) {
    const fre::Args args(argc, argv);
    AliRtcEngine* engine = engineOrComplain();
    if (engine == nullptr) return nullptr;
    return intResult(engine->setAudioOnlyMode(freToBool(args[0])));
}

MIRELTA_COMMAND(isAudioOnly) {
    AliRtcEngine* engine = engineOrComplain();
    if (engine == nullptr) return nullptr;
    return boolResult(engine->isAudioOnly());
}

// Two arguments by position: the mute flag, then the mode. The engine's answer passes through
// successFlag, so the script does not get it by way of intResult as it does from setAudioOnlyMode.
MIRELTA_COMMAND(muteLocalMic) {
    const fre::Args args(argc, argv);
    AliRtcEngine* engine = engineOrComplain();
    if (engine == nullptr) return nullptr;
    const bool mute = freToBool(args[0]);
    // Unlike muteLocalCamera's track, this goes to the engine as read.
    const int32_t mode = freToInt32(args[1]);
    return successFlag(engine->muteLocalMic(mute, mode));
}

// The list lives on this stack frame and the engine fills it by reference. Its count must be set
// before the call, since nameListToArray reads the list whatever the engine did with it.
MIRELTA_COMMAND(getAudioCaptures) {
    AliRtcEngine* engine = engineOrComplain();
    if (engine == nullptr) return nullptr;
    IdNameList list;
    list.count = 0;  // an engine that writes no count lists nothing
    engine->getAudioCaptures(list);
    return nameListToArray(list);
}

// entryLine comes before the engine lookup, so it runs even for a call that ends at the null
// check.
MIRELTA_COMMAND(getCurrentAudioCapture) {
    entryLine("getCurrentAudioCapture");
    AliRtcEngine* engine = engineOrComplain();
    if (engine == nullptr) return nullptr;
    // Kept in a named local so that the pointer from c_str() stays valid while textResult reads
    // it.
    const AliRtc::String device = engine->getCurrentAudioCapture();
    return textResult(device.c_str());
}

// The answer is true whenever an engine exists. It does not tell whether the device was accepted;
// getCurrentAudioCapture can be asked afterwards.
MIRELTA_COMMAND(setCurrentAudioCapture) {
    const fre::Args args(argc, argv);
    entryLine("setCurrentAudioCapture");
    AliRtcEngine* engine = engineOrComplain();
    if (engine == nullptr) return nullptr;
    const std::string name = freToString(args[0]);
    engine->setCurrentAudioCapture(AliRtc::String(name.c_str()));
    return constantTrue();
}

// Works as getAudioCaptures does, for playout devices, and needs the same zeroed count.
MIRELTA_COMMAND(getAudioRenderers) {
    AliRtcEngine* engine = engineOrComplain();
    if (engine == nullptr) return nullptr;
    IdNameList list;
    list.count = 0;  // an engine that writes no count lists nothing
    engine->getAudioRenderers(list);
    return nameListToArray(list);
}

MIRELTA_COMMAND(getCurrentAudioRenderer) {
    entryLine("getCurrentAudioRenderer");
    AliRtcEngine* engine = engineOrComplain();
    if (engine == nullptr) return nullptr;
    const AliRtc::String device = engine->getCurrentAudioRenderer();
    return textResult(device.c_str());
}

// As with the capture device, true means that the name was handed to the engine, not that the
// device changed.
MIRELTA_COMMAND(setCurrentAudioRenderer) {
    const fre::Args args(argc, argv);
    entryLine("setCurrentAudioRenderer");
    AliRtcEngine* engine = engineOrComplain();
    if (engine == nullptr) return nullptr;
    const std::string name = freToString(args[0]);
    engine->setCurrentAudioRenderer(AliRtc::String(name.c_str()));
    return constantTrue();
}

// The volume is passed on as read, with no range check here, so a negative or very large number
// reaches the engine.
MIRELTA_COMMAND(setRecordingVolume) {
    const fre::Args args(argc, argv);
    entryLine("setRecordingVolume");
    AliRtcEngine* engine = engineOrComplain();
    if (engine == nullptr) return nullptr;
    return successFlag(engine->setRecordingVolume(freToInt32(args[0])));
}

MIRELTA_COMMAND(setPlayoutVolume) {
    const fre::Args args(argc, argv);
    entryLine("setPlayoutVolume");
    AliRtcEngine* engine = engineOrComplain();
    if (engine == nullptr) return nullptr;
    return successFlag(engine->setPlayoutVolume(freToInt32(args[0])));
}

// Neither this nor setSubscribeAudioSampleRate checks the number or reports what the engine made
// of it; both answer true once the call is made.
MIRELTA_COMMAND(setSubscribeAudioNumChannel) {
    const fre::Args args(argc, argv);
    entryLine("setSubscribeAudioNumChannel");
    AliRtcEngine* engine = engineOrComplain();
    if (engine == nullptr) return nullptr;
    engine->setSubscribeAudioNumChannel(freToInt32(args[0]));
    return constantTrue();
}

MIRELTA_COMMAND(setSubscribeAudioSampleRate) {
    const fre::Args args(argc, argv);
    entryLine("setSubscribeAudioSampleRate");
    AliRtcEngine* engine = engineOrComplain();
    if (engine == nullptr) return nullptr;
    engine->setSubscribeAudioSampleRate(freToInt32(args[0]));
    return constantTrue();
}

// Reads three integers by position: interval, smoothing and voice-activity reporting. They are
// passed on unclamped, and the engine's code comes back as a number, so a script can tell one
// failure from another.
MIRELTA_COMMAND(setVolumeCallbackIntervalMs) {
    const fre::Args args(argc, argv);
    entryLine("setVolumeCallbackIntervalMs");
    AliRtcEngine* engine = engineOrComplain();
    if (engine == nullptr) return nullptr;
    const int32_t interval = freToInt32(args[0]);
    const int32_t smooth = freToInt32(args[1]);
    const int32_t reportVad = freToInt32(args[2]);
    return intResult(engine->setVolumeCallbackIntervalMs(interval, smooth, reportVad));
}
