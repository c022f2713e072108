// Local audio: audio-only mode, the microphone, capture and playout devices,
// volumes, subscribed audio format and volume reports. Without an engine
// every one of them answers no object.
#include "commands/commands.h"
#include "commands/name_list.h"

#include <string>

FREObject setAudioOnlyMode(const fre::Call& call, AliRtcEngine& engine) {
    return intResult(engine.setAudioOnlyMode(call.boolean(0)));
}

FREObject isAudioOnly(const fre::Call&, AliRtcEngine& engine) { return boolResult(engine.isAudioOnly()); }

FREObject muteLocalMic(const fre::Call& call, AliRtcEngine& engine) {
    const bool mute = call.boolean(0);
    // The modes the engine defines; its count (MAX) is none of them.
    const auto mode = sdkArgument("muteLocalMic", call.int32(1), AliRtcMuteLocalAudioModeDefault,
                                  AliRtcMuteOnlyMicAudioMode);
    if (!mode) return fre::newBool(false);
    return successFlag(engine.muteLocalMic(mute, *mode));
}

FREObject getAudioCaptures(const fre::Call&, AliRtcEngine& engine) {
    AliRtcDeviceList list;
    list.deviceCount = 0;  // an engine that writes no count lists nothing
    engine.getAudioCaptures(list);
    return nameListToArray(list);
}

FREObject getCurrentAudioCapture(const fre::Call&, AliRtcEngine& engine) {
    const AliRtc::String device = engine.getCurrentAudioCapture();
    return textResult(device.c_str());
}

FREObject setCurrentAudioCapture(const fre::Call& call, AliRtcEngine& engine) {
    const std::string name = call.string(0);
    engine.setCurrentAudioCapture(AliRtc::String(name.c_str()));
    return constantTrue();
}

FREObject getAudioRenderers(const fre::Call&, AliRtcEngine& engine) {
    AliRtcDeviceList list;
    list.deviceCount = 0;  // an engine that writes no count lists nothing
    engine.getAudioRenderers(list);
    return nameListToArray(list);
}

FREObject getCurrentAudioRenderer(const fre::Call&, AliRtcEngine& engine) {
    const AliRtc::String device = engine.getCurrentAudioRenderer();
    return textResult(device.c_str());
}

FREObject setCurrentAudioRenderer(const fre::Call& call, AliRtcEngine& engine) {
    const std::string name = call.string(0);
    engine.setCurrentAudioRenderer(AliRtc::String(name.c_str()));
    return constantTrue();
}

FREObject setRecordingVolume(const fre::Call& call, AliRtcEngine& engine) {
    return successFlag(engine.setRecordingVolume(call.int32(0)));
}

FREObject setPlayoutVolume(const fre::Call& call, AliRtcEngine& engine) {
    return successFlag(engine.setPlayoutVolume(call.int32(0)));
}

FREObject setSubscribeAudioNumChannel(const fre::Call& call, AliRtcEngine& engine) {
    const auto channels =
        sdkArgument("setSubscribeAudioNumChannel", call.int32(0), AliRtcMonoAudio, AliRtcStereoAudio);
    if (!channels) return fre::newBool(false);
    engine.setSubscribeAudioNumChannel(*channels);
    return constantTrue();
}

FREObject setSubscribeAudioSampleRate(const fre::Call& call, AliRtcEngine& engine) {
    const auto rate = sdkArgument("setSubscribeAudioSampleRate", call.int32(0), AliRtcAudioSampleRate_8000,
                                  AliRtcAudioSampleRate_48000);
    if (!rate) return fre::newBool(false);
    engine.setSubscribeAudioSampleRate(*rate);
    return constantTrue();
}

FREObject setVolumeCallbackIntervalMs(const fre::Call& call, AliRtcEngine& engine) {
    const int32_t interval = call.int32(0);
    const int32_t smooth = call.int32(1);
    const int32_t reportVad = call.int32(2);
    return intResult(engine.setVolumeCallbackIntervalMs(interval, smooth, reportVad));
}
