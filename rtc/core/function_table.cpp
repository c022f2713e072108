#include "core/function_table.h"

#include "commands/commands.h"

namespace {

#define ENTRY(name) {reinterpret_cast<const uint8_t*>(#name), nullptr, &name}

const FRENamedFunction kFunctions[] = {
    ENTRY(initRTCSdk),
    ENTRY(getH5CompatibleMode),
    ENTRY(sharedInstance),
    ENTRY(destroy),
    ENTRY(uploadLog),
    ENTRY(setLogDirPath),
    ENTRY(setAutoPublishSubscribe),
    ENTRY(joinChannel),
    ENTRY(leaveChannel),
    ENTRY(isInCall),
    ENTRY(setChannelProfile),
    ENTRY(setClientRole),
    ENTRY(isAutoPublish),
    ENTRY(configLocalCameraPublish),
    ENTRY(isLocalCameraPublishEnabled),
    ENTRY(configLocalScreenPublish),
    ENTRY(isLocalScreenPublishEnabled),
    ENTRY(configLocalAudioPublish),
    ENTRY(isLocalAudioPublishEnabled),
    ENTRY(configLocalSimulcast),
    ENTRY(isLocalSimulcastEnabled),
    ENTRY(publish),
    ENTRY(subscribeAudioData),
    ENTRY(unsubscribeAudioData),
    ENTRY(startLiveStreaming),
    ENTRY(setLiveStreamingViewConfig),
    ENTRY(stopLiveStreaming),
    ENTRY(setVideoProfile),
    ENTRY(setLocalViewConfig),
    ENTRY(muteLocalCamera),
    ENTRY(getCameraList),
    ENTRY(getCurrentCamera),
    ENTRY(setCurrentCamera),
    ENTRY(isCameraOn),
    ENTRY(getScreenShareSourceInfo),
    ENTRY(getDesktopResolution),
    ENTRY(setScreenShareSource),
    ENTRY(getScreenShareSource),
    ENTRY(setBeautyEffect),
    ENTRY(getVideoData),
    ENTRY(setAudioOnlyMode),
    ENTRY(isAudioOnly),
    ENTRY(muteLocalMic),
    ENTRY(getAudioCaptures),
    ENTRY(getCurrentAudioCapture),
    ENTRY(setCurrentAudioCapture),
    ENTRY(getAudioRenderers),
    ENTRY(getCurrentAudioRenderer),
    ENTRY(setCurrentAudioRenderer),
    ENTRY(setRecordingVolume),
    ENTRY(setPlayoutVolume),
    ENTRY(setSubscribeAudioNumChannel),
    ENTRY(setSubscribeAudioSampleRate),
    ENTRY(setVolumeCallbackIntervalMs),
    ENTRY(startPreview),
    ENTRY(stopPreview),
    ENTRY(getOnlineRemoteUsers),
    ENTRY(getUserInfo),
    ENTRY(isUserOnline),
    ENTRY(setLogLevel),
    ENTRY(getSdkVersion),
};

}  // namespace

const FRENamedFunction* functionTable() { return kFunctions; }

uint32_t functionCount() { return static_cast<uint32_t>(sizeof kFunctions / sizeof kFunctions[0]); }
