// Local audio: audio-only mode, the microphone, capture and playout devices,
// volumes, subscribed audio format and volume reports. Without an engine
// every one of them answers no object.
#include "commands/commands.h"
#include "commands/name_list.h"

#include <string>

MIRELTA_ENGINE_COMMAND(setAudioOnlyMode) {
    return intResult(engine.setAudioOnlyMode(call.boolean(0)));
}

MIRELTA_ENGINE_COMMAND(isAudioOnly) {
    return boolResult(engine.isAudioOnly());
}

MIRELTA_ENGINE_COMMAND(muteLocalMic) {
    const bool mute = call.boolean(0);
    // The modes the engine defines; its count (MAX) is none of them.
    const auto mode = sdkArgument("muteLocalMic", call.int32(1), AliRtcMuteLocalAudioModeDefault,
                                  AliRtcMuteOnlyMicAudioMode);
    if (!mode) return fre::newBool(false);
    return successFlag(engine.muteLocalMic(mute, *mode));
}

MIRELTA_ENGINE_COMMAND(getAudioCaptures) {
    AliRtcDeviceList list;
    list.deviceCount = 0;  // an engine that writes no count lists nothing
    engine.getAudioCaptures(list);
    return nameListToArray(list);
}

MIRELTA_ENGINE_COMMAND(getCurrentAudioCapture) {
    const AliRtc::String device = engine.getCurrentAudioCapture();
    return textResult(device.c_str());
}

MIRELTA_ENGINE_COMMAND(setCurrentAudioCapture) {
    const std::string name = call.string(0);
    engine.setCurrentAudioCapture(AliRtc::String(name.c_str()));
    return constantTrue();
}

MIRELTA_ENGINE_COMMAND(getAudioRenderers) {
    AliRtcDeviceList list;
    list.deviceCount = 0;  // an engine that writes no count lists nothing
    engine.getAudioRenderers(list);
    return nameListToArray(list);
}

MIRELTA_ENGINE_COMMAND(getCurrentAudioRenderer) {
    const AliRtc::String device = engine.getCurrentAudioRenderer();
    return textResult(device.c_str());
}

MIRELTA_ENGINE_COMMAND(setCurrentAudioRenderer) {
    const std::string name = call.string(0);
    engine.setCurrentAudioRenderer(AliRtc::String(name.c_str()));
    return constantTrue();
}

MIRELTA_ENGINE_COMMAND(setRecordingVolume) {
    return successFlag(engine.setRecordingVolume(call.int32(0)));
}

MIRELTA_ENGINE_COMMAND(setPlayoutVolume) {
    return successFlag(engine.setPlayoutVolume(call.int32(0)));
}

MIRELTA_ENGINE_COMMAND(setSubscribeAudioNumChannel) {
    const auto channels = sdkArgument("setSubscribeAudioNumChannel", call.int32(0), AliRtcMonoAudio,
                                      AliRtcStereoAudio);
    if (!channels) return fre::newBool(false);
    engine.setSubscribeAudioNumChannel(*channels);
    return constantTrue();
}

MIRELTA_ENGINE_COMMAND(setSubscribeAudioSampleRate) {
    const auto rate = sdkArgument("setSubscribeAudioSampleRate", call.int32(0), AliRtcAudioSampleRate_8000,
                                  AliRtcAudioSampleRate_48000);
    if (!rate) return fre::newBool(false);
    engine.setSubscribeAudioSampleRate(*rate);
    return constantTrue();
}

MIRELTA_ENGINE_COMMAND(setVolumeCallbackIntervalMs) {
    const int32_t interval = call.int32(0);
    const int32_t smooth = call.int32(1);
    const int32_t reportVad = call.int32(2);
    return intResult(engine.setVolumeCallbackIntervalMs(interval, smooth, reportVad));
}
