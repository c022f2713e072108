// Every native function of the library, by feature group. Those that need
// the engine receive it; those that read their arguments before the engine
// is looked at are split in two, the reading and the rest.
#pragma once

#include "core/command.h"

// Engine lifecycle and diagnostics (commands/lifecycle.cpp)
MIRELTA_COMMAND(initRTCSdk);
MIRELTA_COMMAND(getH5CompatibleMode);
MIRELTA_COMMAND(sharedInstance);
MIRELTA_COMMAND(destroy);
MIRELTA_COMMAND(uploadLog);
MIRELTA_COMMAND(setLogDirPath);
struct LogLevelArgs {
    int32_t level;
    static LogLevelArgs read(const fre::Call& call);
};
FREObject setLogLevel(const LogLevelArgs& args, AliRtcEngine& engine);
MIRELTA_COMMAND(getSdkVersion);

// Channel join and roles (commands/channel.cpp)
struct AutoPublishArgs {
    bool autoPublish;
    bool autoSubscribe;
    static AutoPublishArgs read(const fre::Call& call);
};
FREObject setAutoPublishSubscribe(const AutoPublishArgs& args, AliRtcEngine& engine);
MIRELTA_ENGINE_COMMAND(joinChannel);
MIRELTA_ENGINE_COMMAND(leaveChannel);
MIRELTA_ENGINE_COMMAND(isInCall);
struct ChannelProfileArgs {
    int32_t profile;
    static ChannelProfileArgs read(const fre::Call& call);
};
FREObject setChannelProfile(const ChannelProfileArgs& args, AliRtcEngine& engine);
struct ClientRoleArgs {
    int32_t role;
    static ClientRoleArgs read(const fre::Call& call);
};
FREObject setClientRole(const ClientRoleArgs& args, AliRtcEngine& engine);
MIRELTA_ENGINE_COMMAND(isAutoPublish);

// Publishing and subscription (commands/publishing.cpp)
MIRELTA_ENGINE_COMMAND(configLocalCameraPublish);
MIRELTA_ENGINE_COMMAND(isLocalCameraPublishEnabled);
MIRELTA_ENGINE_COMMAND(configLocalScreenPublish);
MIRELTA_ENGINE_COMMAND(isLocalScreenPublishEnabled);
MIRELTA_ENGINE_COMMAND(configLocalAudioPublish);
MIRELTA_ENGINE_COMMAND(isLocalAudioPublishEnabled);
MIRELTA_ENGINE_COMMAND(configLocalSimulcast);
MIRELTA_ENGINE_COMMAND(isLocalSimulcastEnabled);
MIRELTA_ENGINE_COMMAND(publish);
MIRELTA_ENGINE_COMMAND(subscribeAudioData);
MIRELTA_ENGINE_COMMAND(unsubscribeAudioData);

// Live streaming (commands/live_streaming.cpp)
MIRELTA_ENGINE_COMMAND(startLiveStreaming);
MIRELTA_ENGINE_COMMAND(setLiveStreamingViewConfig);
MIRELTA_ENGINE_COMMAND(stopLiveStreaming);

// Camera, preview and local video (commands/camera.cpp)
MIRELTA_ENGINE_COMMAND(setVideoProfile);
MIRELTA_ENGINE_COMMAND(setLocalViewConfig);
MIRELTA_ENGINE_COMMAND(muteLocalCamera);
MIRELTA_ENGINE_COMMAND(getCameraList);
MIRELTA_ENGINE_COMMAND(getCurrentCamera);
MIRELTA_ENGINE_COMMAND(setCurrentCamera);
MIRELTA_ENGINE_COMMAND(isCameraOn);
MIRELTA_ENGINE_COMMAND(setBeautyEffect);
MIRELTA_ENGINE_COMMAND(startPreview);
MIRELTA_ENGINE_COMMAND(stopPreview);

// Screen sharing (commands/screen_share.cpp)
MIRELTA_ENGINE_COMMAND(getScreenShareSourceInfo);
MIRELTA_ENGINE_COMMAND(getDesktopResolution);
MIRELTA_ENGINE_COMMAND(setScreenShareSource);
MIRELTA_ENGINE_COMMAND(getScreenShareSource);

// Video frames (commands/video_data.cpp)
MIRELTA_ENGINE_COMMAND(getVideoData);

// Audio devices and volume (commands/audio.cpp)
MIRELTA_ENGINE_COMMAND(setAudioOnlyMode);
MIRELTA_ENGINE_COMMAND(isAudioOnly);
MIRELTA_ENGINE_COMMAND(muteLocalMic);
MIRELTA_ENGINE_COMMAND(getAudioCaptures);
MIRELTA_ENGINE_COMMAND(getCurrentAudioCapture);
MIRELTA_ENGINE_COMMAND(setCurrentAudioCapture);
MIRELTA_ENGINE_COMMAND(getAudioRenderers);
MIRELTA_ENGINE_COMMAND(getCurrentAudioRenderer);
MIRELTA_ENGINE_COMMAND(setCurrentAudioRenderer);
MIRELTA_ENGINE_COMMAND(setRecordingVolume);
MIRELTA_ENGINE_COMMAND(setPlayoutVolume);
MIRELTA_ENGINE_COMMAND(setSubscribeAudioNumChannel);
MIRELTA_ENGINE_COMMAND(setSubscribeAudioSampleRate);
MIRELTA_ENGINE_COMMAND(setVolumeCallbackIntervalMs);

// Remote users (commands/remote_users.cpp)
MIRELTA_ENGINE_COMMAND(getOnlineRemoteUsers);
MIRELTA_ENGINE_COMMAND(getUserInfo);
MIRELTA_ENGINE_COMMAND(isUserOnline);
