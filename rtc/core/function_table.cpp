#include "core/function_table.h"

#include "commands/commands.h"
#include "glue/function_table.h"

namespace {

// Every entry states its not-initialised result once: the answer of a
// command that needs the engine when there is none, and of any command that
// fails partway (out of memory, an SDK exception); false, or no object in
// place of a text, for those that need no engine. The entry line, when there
// is one, is printed before anything else.
#define COMMAND(name, notInit) FRE_ENTRY(#name, (PlainCommand{&name, nullptr}), notInit)
#define NAMED_COMMAND(name, notInit) FRE_ENTRY(#name, (PlainCommand{&name, #name}), notInit)
#define ENGINE(name, notInit) FRE_ENTRY(#name, (EngineCommand{&name, #name, &notInit}), notInit)
#define ENGINE_LINE(name, line, notInit) FRE_ENTRY(#name, (EngineCommand{&name, line, &notInit}), notInit)
#define QUIET_ENGINE(name, notInit) FRE_ENTRY(#name, (EngineCommand{&name, nullptr, &notInit}), notInit)
// No entry line: the arguments are read, and printed, first.
#define ENGINE_AFTER_READS(name, Reads, notInit) \
    FRE_ENTRY(#name, afterReads(&Reads::read, &name, &notInit), notInit)

const FRENamedFunction kFunctions[] = {
    COMMAND(initRTCSdk, notInitFalse),
    NAMED_COMMAND(getH5CompatibleMode, notInitFalse),
    NAMED_COMMAND(sharedInstance, notInitFalse),
    COMMAND(destroy, notInitFalse),
    NAMED_COMMAND(uploadLog, notInitFalse),
    COMMAND(setLogDirPath, notInitFalse),
    ENGINE_AFTER_READS(setAutoPublishSubscribe, AutoPublishArgs, notInitFalse),
    ENGINE_LINE(joinChannel, "joinChannel\n", notInitFalse),
    ENGINE(leaveChannel, notInitFalse),
    ENGINE(isInCall, notInitFalse),
    ENGINE_AFTER_READS(setChannelProfile, ChannelProfileArgs, notInitCode),
    ENGINE_AFTER_READS(setClientRole, ClientRoleArgs, notInitCode),
    ENGINE(isAutoPublish, notInitFalse),
    ENGINE(configLocalCameraPublish, notInitFalse),
    ENGINE(isLocalCameraPublishEnabled, notInitFalse),
    ENGINE(configLocalScreenPublish, notInitFalse),
    ENGINE(isLocalScreenPublishEnabled, notInitFalse),
    ENGINE_LINE(configLocalAudioPublish, "configLocalAudioPublish\t", notInitFalse),
    ENGINE_LINE(isLocalAudioPublishEnabled, "isLocalAudioPublishEnabled\t", notInitFalse),
    ENGINE(configLocalSimulcast, notInitFalse),
    ENGINE(isLocalSimulcastEnabled, notInitFalse),
    ENGINE(publish, notInitFalse),
    ENGINE(subscribeAudioData, notInitFalse),
    ENGINE(unsubscribeAudioData, notInitFalse),
    ENGINE(startLiveStreaming, notInitFalse),
    ENGINE(setLiveStreamingViewConfig, notInitFalse),
    ENGINE(stopLiveStreaming, notInitFalse),
    ENGINE(setVideoProfile, notInitFalse),
    ENGINE(setLocalViewConfig, notInitFalse),
    ENGINE(muteLocalCamera, notInitFalse),
    ENGINE(getCameraList, notInitFalse),
    ENGINE(getCurrentCamera, notInitNoObject),
    ENGINE(setCurrentCamera, notInitNoObject),
    ENGINE(isCameraOn, notInitFalse),
    ENGINE(getScreenShareSourceInfo, notInitFalse),
    ENGINE(getDesktopResolution, notInitFalse),
    ENGINE(setScreenShareSource, notInitFalse),
    ENGINE(getScreenShareSource, notInitFalse),
    QUIET_ENGINE(setBeautyEffect, notInitNoObject),
    QUIET_ENGINE(getVideoData, notInitNoObject),
    QUIET_ENGINE(setAudioOnlyMode, notInitNoObject),
    QUIET_ENGINE(isAudioOnly, notInitNoObject),
    QUIET_ENGINE(muteLocalMic, notInitNoObject),
    QUIET_ENGINE(getAudioCaptures, notInitNoObject),
    ENGINE(getCurrentAudioCapture, notInitNoObject),
    ENGINE(setCurrentAudioCapture, notInitNoObject),
    QUIET_ENGINE(getAudioRenderers, notInitNoObject),
    ENGINE(getCurrentAudioRenderer, notInitNoObject),
    ENGINE(setCurrentAudioRenderer, notInitNoObject),
    ENGINE(setRecordingVolume, notInitNoObject),
    ENGINE(setPlayoutVolume, notInitNoObject),
    ENGINE(setSubscribeAudioNumChannel, notInitNoObject),
    ENGINE(setSubscribeAudioSampleRate, notInitNoObject),
    ENGINE(setVolumeCallbackIntervalMs, notInitNoObject),
    ENGINE(startPreview, notInitFalse),
    ENGINE(stopPreview, notInitFalse),
    QUIET_ENGINE(getOnlineRemoteUsers, notInitNoObject),
    QUIET_ENGINE(getUserInfo, notInitNoObject),
    QUIET_ENGINE(isUserOnline, notInitNoObject),
    ENGINE_AFTER_READS(setLogLevel, LogLevelArgs, notInitFalse),
    NAMED_COMMAND(getSdkVersion, notInitNoObject),
};

}  // namespace

const FRENamedFunction* functionTable() { return kFunctions; }

uint32_t functionCount() { return static_cast<uint32_t>(sizeof kFunctions / sizeof kFunctions[0]); }
