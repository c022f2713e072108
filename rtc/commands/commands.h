// Every native function of the library, by feature group.
#pragma once

#include "core/command.h"

// Engine lifecycle and diagnostics (commands/lifecycle.cpp)
MIRELTA_COMMAND(initRTCSdk);
// Followed by a semicolon the macro declares a command; followed by a body, as in the .cpp files,
// it defines one. Both uses must give the same name.
MIRELTA_COMMAND(getH5CompatibleMode);
MIRELTA_COMMAND(sharedInstance);
MIRELTA_COMMAND(destroy);
MIRELTA_COMMAND(uploadLog);
MIRELTA_COMMAND(setLogDirPath);
MIRELTA_COMMAND(setLogLevel);
MIRELTA_COMMAND(getSdkVersion);

// Channel join and roles (commands/channel.cpp)
MIRELTA_COMMAND(setAutoPublishSubscribe);
// Takes eight arguments by position: the channel name, five texts, a number and a comma-separated
// address list. Adding one in the middle shifts what buildJoinInfo reads.
MIRELTA_COMMAND(joinChannel);
MIRELTA_COMMAND(leaveChannel);
MIRELTA_COMMAND(isInCall);
// This and setClientRole answer a number, also without an engine; the rest of the group answers
// true or false.
MIRELTA_COMMAND(setChannelProfile);
MIRELTA_COMMAND(setClientRole);
MIRELTA_COMMAND(isAutoPublish);

// Publishing and subscription (commands/publishing.cpp)
MIRELTA_COMMAND(configLocalCameraPublish);
MIRELTA_COMMAND(isLocalCameraPublishEnabled);
MIRELTA_COMMAND(configLocalScreenPublish);
MIRELTA_COMMAND(isLocalScreenPublishEnabled);
MIRELTA_COMMAND(configLocalAudioPublish);
MIRELTA_COMMAND(isLocalAudioPublishEnabled);
MIRELTA_COMMAND(configLocalSimulcast);
MIRELTA_COMMAND(isLocalSimulcastEnabled);
MIRELTA_COMMAND(publish);
MIRELTA_COMMAND(subscribeAudioData);
MIRELTA_COMMAND(unsubscribeAudioData);

// Live streaming (commands/live_streaming.cpp)
MIRELTA_COMMAND(startLiveStreaming);
MIRELTA_COMMAND(setLiveStreamingViewConfig);
MIRELTA_COMMAND(stopLiveStreaming);

// Camera, preview and local video (commands/camera.cpp)
MIRELTA_COMMAND(setVideoProfile);
// Takes one argument, the track number.
MIRELTA_COMMAND(setLocalViewConfig);
MIRELTA_COMMAND(muteLocalCamera);
MIRELTA_COMMAND(getCameraList);
MIRELTA_COMMAND(getCurrentCamera);
MIRELTA_COMMAND(setCurrentCamera);
MIRELTA_COMMAND(isCameraOn);
// Arguments are the switch and two levels, read as doubles and narrowed to float.
MIRELTA_COMMAND(setBeautyEffect);
MIRELTA_COMMAND(startPreview);
MIRELTA_COMMAND(stopPreview);

// Screen sharing (commands/screen_share.cpp)
MIRELTA_COMMAND(getScreenShareSourceInfo);
MIRELTA_COMMAND(getDesktopResolution);
MIRELTA_COMMAND(setScreenShareSource);
MIRELTA_COMMAND(getScreenShareSource);

// Video frames (commands/video_data.cpp)
MIRELTA_COMMAND(getVideoData);

// Audio devices and volume (commands/audio.cpp)
MIRELTA_COMMAND(setAudioOnlyMode);
MIRELTA_COMMAND(isAudioOnly);
// The second argument is a mode for the engine, not a track as in muteLocalCamera.
MIRELTA_COMMAND(muteLocalMic);
MIRELTA_COMMAND(getAudioCaptures);
MIRELTA_COMMAND(getCurrentAudioCapture);
// The device is chosen by a text, and the answer does not confirm the change.
MIRELTA_COMMAND(setCurrentAudioCapture);
MIRELTA_COMMAND(getAudioRenderers);
MIRELTA_COMMAND(getCurrentAudioRenderer);
MIRELTA_COMMAND(setCurrentAudioRenderer);
MIRELTA_COMMAND(setRecordingVolume);
MIRELTA_COMMAND(setPlayoutVolume);
MIRELTA_COMMAND(setSubscribeAudioNumChannel);
MIRELTA_COMMAND(setSubscribeAudioSampleRate);
// Takes three integers and answers the engine's code, where the two volume setters above answer a
// success flag.
MIRELTA_COMMAND(setVolumeCallbackIntervalMs);

// Remote users (commands/remote_users.cpp)
MIRELTA_COMMAND(getOnlineRemoteUsers);
MIRELTA_COMMAND(getUserInfo);
MIRELTA_COMMAND(isUserOnline);
