/*
 * Builds the constant table that ties each command's ActionScript name to the function the runtime
 * calls for it. Each entry wraps its command in a guard, so a failure inside the command ends in a
 * fallback answer instead of an exception crossing into the runtime. The context initializer hands
 * out the table's address and its length together.
 */
#include "core/function_table.h"

#include "commands/commands.h"
#include "core/guarded_entry.h"

namespace {

// A command that fails partway (out of memory, an SDK exception) answers
// `failure`: its not-initialised result; false, or no object in place of a
// text, for those that need no engine.
#define ENTRY(name, failure)                                                                   \
    {reinterpret_cast<const uint8_t*>(#name), nullptr,                                         \
     [](FREContext ctx, void* data, uint32_t argc, FREObject argv[]) -> FREObject {            \
         return guardedEntry(#name, [&] { return name(ctx, data, argc, argv); }, failure);      \
     }}

// The fallback must match the kind of answer the command's callers expect. setChannelProfile and
// setClientRole answer a number, so theirs is -100; getVideoData answers no object, so its
// fallback is the same. A new command needs an entry here to be reachable, and its name in the
// entry is also the text ActionScript calls it by.
const FRENamedFunction kFunctions[] = {
    ENTRY(initRTCSdk, notInitFalse),
    ENTRY(getH5CompatibleMode, notInitFalse),
    ENTRY(sharedInstance, notInitFalse),
    ENTRY(destroy, notInitFalse),
    ENTRY(uploadLog, notInitFalse),
    ENTRY(setLogDirPath, notInitFalse),
    ENTRY(setAutoPublishSubscribe, notInitFalse),
    ENTRY(joinChannel, notInitFalse),
    ENTRY(leaveChannel, notInitFalse),
    ENTRY(isInCall, notInitFalse),
    ENTRY(setChannelProfile, notInitCode),
    ENTRY(setClientRole, notInitCode),
    ENTRY(isAutoPublish, notInitFalse),
    ENTRY(configLocalCameraPublish, notInitFalse),
    ENTRY(isLocalCameraPublishEnabled, notInitFalse),
    ENTRY(configLocalScreenPublish, notInitFalse),
    ENTRY(isLocalScreenPublishEnabled, notInitFalse),
    ENTRY(configLocalAudioPublish, notInitFalse),
    ENTRY(isLocalAudioPublishEnabled, notInitFalse),
    ENTRY(configLocalSimulcast, notInitFalse),
    ENTRY(isLocalSimulcastEnabled, notInitFalse),
    ENTRY(publish, notInitFalse),
    ENTRY(subscribeAudioData, notInitFalse),
    ENTRY(unsubscribeAudioData, notInitFalse),
    ENTRY(startLiveStreaming, notInitFalse),
    ENTRY(setLiveStreamingViewConfig, notInitFalse),
    ENTRY(stopLiveStreaming, notInitFalse),
    ENTRY(setVideoProfile, notInitFalse),
    ENTRY(setLocalViewConfig, notInitFalse),
    ENTRY(muteLocalCamera, notInitFalse),
    ENTRY(getCameraList, notInitFalse),
    ENTRY(getCurrentCamera, notInitNoObject),
    ENTRY(setCurrentCamera, notInitNoObject),
    ENTRY(isCameraOn, notInitFalse),
    ENTRY(getScreenShareSourceInfo, notInitFalse),
    ENTRY(getDesktopResolution, notInitFalse),
    ENTRY(setScreenShareSource, notInitFalse),
    ENTRY(getScreenShareSource, notInitFalse),
    ENTRY(setBeautyEffect, notInitNoObject),
    ENTRY(getVideoData, notInitNoObject),
    ENTRY(setAudioOnlyMode, notInitNoObject),
    ENTRY(isAudioOnly, notInitNoObject),
    ENTRY(muteLocalMic, notInitNoObject),
    ENTRY(getAudioCaptures, notInitNoObject),
    ENTRY(getCurrentAudioCapture, notInitNoObject),
    ENTRY(setCurrentAudioCapture, notInitNoObject),
    ENTRY(getAudioRenderers, notInitNoObject),
    ENTRY(getCurrentAudioRenderer, notInitNoObject),
    ENTRY(setCurrentAudioRenderer, notInitNoObject),
    ENTRY(setRecordingVolume, notInitNoObject),
    ENTRY(setPlayoutVolume, notInitNoObject),
    ENTRY(setSubscribeAudioNumChannel, notInitNoObject),
    ENTRY(setSubscribeAudioSampleRate, notInitNoObject),
    ENTRY(setVolumeCallbackIntervalMs, notInitNoObject),
    ENTRY(startPreview, notInitFalse),
    ENTRY(stopPreview, notInitFalse),
    ENTRY(getOnlineRemoteUsers, notInitNoObject),
    ENTRY(getUserInfo, notInitNoObject),
    ENTRY(isUserOnline, notInitNoObject),
    ENTRY(setLogLevel, notInitFalse),
    ENTRY(getSdkVersion, notInitNoObject),
};

}  // namespace

// The table is static and constant, so the pointer stays valid for as long as the library is
// loaded, and nobody has to free it.
const FRENamedFunction* functionTable() { return kFunctions; }

// Worked out from the array's own size, so adding or removing an entry keeps it right. The table
// has no closing entry, which makes this number the only mark of its end.
uint32_t functionCount() { return static_cast<uint32_t>(sizeof kFunctions / sizeof kFunctions[0]); }
