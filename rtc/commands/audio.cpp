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
    // Unlike muteLocalCamera's track, this goes to the engine as read.
    const int32_t mode = call.int32(1);
    return successFlag(engine.muteLocalMic(mute, mode));
}

MIRELTA_ENGINE_COMMAND(getAudioCaptures) {
    IdNameList list;
    list.count = 0;  // an engine that writes no count lists nothing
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
    IdNameList list;
    list.count = 0;  // an engine that writes no count lists nothing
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
    engine.setSubscribeAudioNumChannel(call.int32(0));
    return constantTrue();
}

MIRELTA_ENGINE_COMMAND(setSubscribeAudioSampleRate) {
    engine.setSubscribeAudioSampleRate(call.int32(0));
    return constantTrue();
}

MIRELTA_ENGINE_COMMAND(setVolumeCallbackIntervalMs) {
    const int32_t interval = call.int32(0);
    const int32_t smooth = call.int32(1);
    const int32_t reportVad = call.int32(2);
    return intResult(engine.setVolumeCallbackIntervalMs(interval, smooth, reportVad));
}
