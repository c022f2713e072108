#include "core/function_table.h"

#include "commands/commands.h"
#include "glue/function_table.h"

namespace {

// Every row names its not-initialised answer: that of a command that needs
// the engine when there is none, and of any command that fails partway (out
// of memory, an SDK exception); false, or no object in place of a text, for
// those that need no engine. The entry line, when there is one, is printed
// before anything else.
const FRENamedFunction kFunctions[] = {
    FRE_ROW(initRTCSdk, needsNoEngine(initRTCSdk).notInit(notInitFalse)),
    FRE_ROW(getH5CompatibleMode, needsNoEngine(getH5CompatibleMode).printsName().notInit(notInitFalse)),
    FRE_ROW(sharedInstance, needsNoEngine(sharedInstance).printsName().notInit(notInitFalse)),
    FRE_ROW(destroy, needsNoEngine(destroy).notInit(notInitFalse)),
    FRE_ROW(uploadLog, needsNoEngine(uploadLog).printsName().notInit(notInitFalse)),
    FRE_ROW(setLogDirPath, needsNoEngine(setLogDirPath).notInit(notInitFalse)),
    FRE_ROW(setAutoPublishSubscribe, needsNoEngine(setAutoPublishSubscribe).notInit(notInitFalse)),
    FRE_ROW(joinChannel, needsEngine(joinChannel).printsLine("joinChannel\n").notInit(notInitFalse)),
    FRE_ROW(leaveChannel, needsEngine(leaveChannel).printsName().notInit(notInitFalse)),
    FRE_ROW(isInCall, needsEngine(isInCall).printsName().notInit(notInitFalse)),
    FRE_ROW(setChannelProfile, needsNoEngine(setChannelProfile).notInit(notInitCode)),
    FRE_ROW(setClientRole, needsNoEngine(setClientRole).notInit(notInitCode)),
    FRE_ROW(isAutoPublish, needsEngine(isAutoPublish).printsName().notInit(notInitFalse)),
    FRE_ROW(configLocalCameraPublish,
            needsEngine(configLocalCameraPublish).printsName().notInit(notInitFalse)),
    FRE_ROW(isLocalCameraPublishEnabled,
            needsEngine(isLocalCameraPublishEnabled).printsName().notInit(notInitFalse)),
    FRE_ROW(configLocalScreenPublish,
            needsEngine(configLocalScreenPublish).printsName().notInit(notInitFalse)),
    FRE_ROW(isLocalScreenPublishEnabled,
            needsEngine(isLocalScreenPublishEnabled).printsName().notInit(notInitFalse)),
    FRE_ROW(
        configLocalAudioPublish,
        needsEngine(configLocalAudioPublish).printsLine("configLocalAudioPublish\t").notInit(notInitFalse)),
    FRE_ROW(isLocalAudioPublishEnabled, needsEngine(isLocalAudioPublishEnabled)
                                            .printsLine("isLocalAudioPublishEnabled\t")
                                            .notInit(notInitFalse)),
    FRE_ROW(configLocalSimulcast, needsEngine(configLocalSimulcast).printsName().notInit(notInitFalse)),
    FRE_ROW(isLocalSimulcastEnabled, needsEngine(isLocalSimulcastEnabled).printsName().notInit(notInitFalse)),
    FRE_ROW(publish, needsEngine(publish).printsName().notInit(notInitFalse)),
    FRE_ROW(subscribeAudioData, needsEngine(subscribeAudioData).printsName().notInit(notInitFalse)),
    FRE_ROW(unsubscribeAudioData, needsEngine(unsubscribeAudioData).printsName().notInit(notInitFalse)),
    FRE_ROW(startLiveStreaming, needsEngine(startLiveStreaming).printsName().notInit(notInitFalse)),
    FRE_ROW(setLiveStreamingViewConfig,
            needsEngine(setLiveStreamingViewConfig).printsName().notInit(notInitFalse)),
    FRE_ROW(stopLiveStreaming, needsEngine(stopLiveStreaming).printsName().notInit(notInitFalse)),
    FRE_ROW(setVideoProfile, needsEngine(setVideoProfile).printsName().notInit(notInitFalse)),
    FRE_ROW(setLocalViewConfig, needsEngine(setLocalViewConfig).printsName().notInit(notInitFalse)),
    FRE_ROW(muteLocalCamera, needsEngine(muteLocalCamera).printsName().notInit(notInitFalse)),
    FRE_ROW(getCameraList, needsEngine(getCameraList).printsName().notInit(notInitFalse)),
    FRE_ROW(getCurrentCamera, needsEngine(getCurrentCamera).printsName().notInit(notInitNoObject)),
    FRE_ROW(setCurrentCamera, needsEngine(setCurrentCamera).printsName().notInit(notInitNoObject)),
    FRE_ROW(isCameraOn, needsEngine(isCameraOn).printsName().notInit(notInitFalse)),
    FRE_ROW(getScreenShareSourceInfo,
            needsEngine(getScreenShareSourceInfo).printsName().notInit(notInitFalse)),
    FRE_ROW(getDesktopResolution, needsEngine(getDesktopResolution).printsName().notInit(notInitFalse)),
    FRE_ROW(setScreenShareSource, needsEngine(setScreenShareSource).printsName().notInit(notInitFalse)),
    FRE_ROW(getScreenShareSource, needsEngine(getScreenShareSource).printsName().notInit(notInitFalse)),
    FRE_ROW(setBeautyEffect, needsEngine(setBeautyEffect).notInit(notInitNoObject)),
    FRE_ROW(getVideoData, needsEngine(getVideoData).notInit(notInitNoObject)),
    FRE_ROW(setAudioOnlyMode, needsEngine(setAudioOnlyMode).notInit(notInitNoObject)),
    FRE_ROW(isAudioOnly, needsEngine(isAudioOnly).notInit(notInitNoObject)),
    FRE_ROW(muteLocalMic, needsEngine(muteLocalMic).notInit(notInitNoObject)),
    FRE_ROW(getAudioCaptures, needsEngine(getAudioCaptures).notInit(notInitNoObject)),
    FRE_ROW(getCurrentAudioCapture,
            needsEngine(getCurrentAudioCapture).printsName().notInit(notInitNoObject)),
    FRE_ROW(setCurrentAudioCapture,
            needsEngine(setCurrentAudioCapture).printsName().notInit(notInitNoObject)),
    FRE_ROW(getAudioRenderers, needsEngine(getAudioRenderers).notInit(notInitNoObject)),
    FRE_ROW(getCurrentAudioRenderer,
            needsEngine(getCurrentAudioRenderer).printsName().notInit(notInitNoObject)),
    FRE_ROW(setCurrentAudioRenderer,
            needsEngine(setCurrentAudioRenderer).printsName().notInit(notInitNoObject)),
    FRE_ROW(setRecordingVolume, needsEngine(setRecordingVolume).printsName().notInit(notInitNoObject)),
    FRE_ROW(setPlayoutVolume, needsEngine(setPlayoutVolume).printsName().notInit(notInitNoObject)),
    FRE_ROW(setSubscribeAudioNumChannel,
            needsEngine(setSubscribeAudioNumChannel).printsName().notInit(notInitNoObject)),
    FRE_ROW(setSubscribeAudioSampleRate,
            needsEngine(setSubscribeAudioSampleRate).printsName().notInit(notInitNoObject)),
    FRE_ROW(setVolumeCallbackIntervalMs,
            needsEngine(setVolumeCallbackIntervalMs).printsName().notInit(notInitNoObject)),
    FRE_ROW(startPreview, needsEngine(startPreview).printsName().notInit(notInitFalse)),
    FRE_ROW(stopPreview, needsEngine(stopPreview).printsName().notInit(notInitFalse)),
    FRE_ROW(getOnlineRemoteUsers, needsEngine(getOnlineRemoteUsers).notInit(notInitNoObject)),
    FRE_ROW(getUserInfo, needsEngine(getUserInfo).notInit(notInitNoObject)),
    FRE_ROW(isUserOnline, needsEngine(isUserOnline).notInit(notInitNoObject)),
    FRE_ROW(setLogLevel, needsNoEngine(setLogLevel).notInit(notInitFalse)),
    FRE_ROW(getSdkVersion, needsNoEngine(getSdkVersion).printsName().notInit(notInitNoObject)),
};

}  // namespace

// The table is static and constant, so the pointer stays valid for as long as the library is
// loaded, and nobody has to free it.
const FRENamedFunction* functionTable() { return kFunctions; }

// Worked out from the array's own size, so adding or removing an entry keeps it right. The table
// has no closing entry, which makes this number the only mark of its end.
uint32_t functionCount() { return static_cast<uint32_t>(sizeof kFunctions / sizeof kFunctions[0]); }
