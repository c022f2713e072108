// Every native function of the library, by feature group. Those that need
// the engine receive it (their row in core/function_table.cpp says so).
#pragma once

#include "core/command.h"

// Engine lifecycle and diagnostics (commands/lifecycle.cpp)
FREObject initRTCSdk(const fre::Call& call) REQUIRES(fre::runtimeThread);
// Asks the SDK itself, not an engine, so it can be called before sharedInstance. The value is the
// one initRTCSdk hands over from its argument 1.
FREObject getH5CompatibleMode(const fre::Call& call) REQUIRES(fre::runtimeThread);
// Argument 0 is the local user id. Each call builds a new listener and hands it to the SDK; only
// when an engine comes back does the listener replace the current one and the engine pointer get
// stored. A replaced listener is kept until destroy, because the engine may still call it. Without
// a module reference or an engine the answer is false, and the stored engine and listener stay as
// they were.
FREObject sharedInstance(const fre::Call& call) REQUIRES(fre::runtimeThread);
// The order inside matters: the engine pointer is cleared first, the SDK's engine is destroyed
// next, and only then are the current and retired listeners freed. The module reference goes last,
// since the library may be unloaded once it is released. RtcGlobals.listener is read and changed
// without a lock, which is why this must run on the runtime's thread like the commands that use
// it. Answers true even when there was no engine.
FREObject destroy(const fre::Call& call) REQUIRES(fre::runtimeThread);
// Needs no engine, and answers true without looking at any result of the SDK.
FREObject uploadLog(const fre::Call& call) REQUIRES(fre::runtimeThread);
// Argument 0 is the path. It is a setting of the SDK as a whole, so it can be made before
// sharedInstance, and the answer follows the SDK's own result.
FREObject setLogDirPath(const fre::Call& call) REQUIRES(fre::runtimeThread);
// Reads (and prints) its arguments before the engine is looked at.
FREObject setLogLevel(const fre::Call& call) REQUIRES(fre::runtimeThread);
// Asks the SDK as a whole, so it answers without an engine too.
FREObject getSdkVersion(const fre::Call& call) REQUIRES(fre::runtimeThread);

// Channel join and roles (commands/channel.cpp)
// Reads (and prints) its arguments before the engine is looked at.
FREObject setAutoPublishSubscribe(const fre::Call& call) REQUIRES(fre::runtimeThread);
// Argument 0 is passed to the engine on its own, and arguments 1 to 7 make the record described in
// commands/join_info.h. The answer true does not wait for the join.
FREObject joinChannel(const fre::Call& call, AliRtcEngine& engine) REQUIRES(fre::runtimeThread);
// Answers true once the engine was asked to leave; isInCall tells the state afterwards.
FREObject leaveChannel(const fre::Call& call, AliRtcEngine& engine) REQUIRES(fre::runtimeThread);
FREObject isInCall(const fre::Call& call, AliRtcEngine& engine) REQUIRES(fre::runtimeThread);
// Reads (and prints) its arguments before the engine is looked at.
FREObject setChannelProfile(const fre::Call& call) REQUIRES(fre::runtimeThread);
// Reads (and prints) its arguments before the engine is looked at.
FREObject setClientRole(const fre::Call& call) REQUIRES(fre::runtimeThread);
FREObject isAutoPublish(const fre::Call& call, AliRtcEngine& engine) REQUIRES(fre::runtimeThread);

// Publishing and subscription (commands/publishing.cpp)
FREObject configLocalCameraPublish(const fre::Call& call, AliRtcEngine& engine) REQUIRES(fre::runtimeThread);
// Asks the engine each time; the library keeps no copy of the switch that configLocalCameraPublish
// passes on.
FREObject isLocalCameraPublishEnabled(const fre::Call& call, AliRtcEngine& engine)
    REQUIRES(fre::runtimeThread);
FREObject configLocalScreenPublish(const fre::Call& call, AliRtcEngine& engine) REQUIRES(fre::runtimeThread);
FREObject isLocalScreenPublishEnabled(const fre::Call& call, AliRtcEngine& engine)
    REQUIRES(fre::runtimeThread);
FREObject configLocalAudioPublish(const fre::Call& call, AliRtcEngine& engine) REQUIRES(fre::runtimeThread);
FREObject isLocalAudioPublishEnabled(const fre::Call& call, AliRtcEngine& engine)
    REQUIRES(fre::runtimeThread);
// Argument 0 is the switch and argument 1 the track. A track that is not accepted answers false
// and leaves the engine untouched.
FREObject configLocalSimulcast(const fre::Call& call, AliRtcEngine& engine) REQUIRES(fre::runtimeThread);
FREObject isLocalSimulcastEnabled(const fre::Call& call, AliRtcEngine& engine) REQUIRES(fre::runtimeThread);
FREObject publish(const fre::Call& call, AliRtcEngine& engine) REQUIRES(fre::runtimeThread);
// Argument 0 is the audio source. One outside the accepted range answers false; otherwise the
// answer is true whatever the engine says.
FREObject subscribeAudioData(const fre::Call& call, AliRtcEngine& engine) REQUIRES(fre::runtimeThread);
// Accepts the same sources as subscribeAudioData, as both check the number through one helper.
FREObject unsubscribeAudioData(const fre::Call& call, AliRtcEngine& engine) REQUIRES(fre::runtimeThread);

// Live streaming (commands/live_streaming.cpp)
FREObject startLiveStreaming(const fre::Call& call, AliRtcEngine& engine) REQUIRES(fre::runtimeThread);
// Reads no arguments: the engine gets the one view kept for the life of the process. The same view
// is also set when a start request is answered with code 0, so this call is not needed for that
// case.
FREObject setLiveStreamingViewConfig(const fre::Call& call, AliRtcEngine& engine)
    REQUIRES(fre::runtimeThread);
// Unlike startLiveStreaming, whose result comes later through a callback, this one answers from
// the engine's immediate result.
FREObject stopLiveStreaming(const fre::Call& call, AliRtcEngine& engine) REQUIRES(fre::runtimeThread);

// Camera, preview and local video (commands/camera.cpp)
FREObject setVideoProfile(const fre::Call& call, AliRtcEngine& engine) REQUIRES(fre::runtimeThread);
FREObject setLocalViewConfig(const fre::Call& call, AliRtcEngine& engine) REQUIRES(fre::runtimeThread);
FREObject muteLocalCamera(const fre::Call& call, AliRtcEngine& engine) REQUIRES(fre::runtimeThread);
FREObject getCameraList(const fre::Call& call, AliRtcEngine& engine) REQUIRES(fre::runtimeThread);
FREObject getCurrentCamera(const fre::Call& call, AliRtcEngine& engine) REQUIRES(fre::runtimeThread);
FREObject setCurrentCamera(const fre::Call& call, AliRtcEngine& engine) REQUIRES(fre::runtimeThread);
FREObject isCameraOn(const fre::Call& call, AliRtcEngine& engine) REQUIRES(fre::runtimeThread);
FREObject setBeautyEffect(const fre::Call& call, AliRtcEngine& engine) REQUIRES(fre::runtimeThread);
FREObject startPreview(const fre::Call& call, AliRtcEngine& engine) REQUIRES(fre::runtimeThread);
FREObject stopPreview(const fre::Call& call, AliRtcEngine& engine) REQUIRES(fre::runtimeThread);

// Screen sharing (commands/screen_share.cpp)
FREObject getScreenShareSourceInfo(const fre::Call& call, AliRtcEngine& engine) REQUIRES(fre::runtimeThread);
// Arguments 0 and 1 are texts handed to the engine. Always answers an Object with width and
// height, which are both 0 when the engine refuses.
FREObject getDesktopResolution(const fre::Call& call, AliRtcEngine& engine) REQUIRES(fre::runtimeThread);
// Arguments are the source type, its id and its title, in that order. The whole source is shared,
// and a type out of range answers false before the engine is called.
FREObject setScreenShareSource(const fre::Call& call, AliRtcEngine& engine) REQUIRES(fre::runtimeThread);
// The Object's sourceType is the number written as text, so a type of 1 reads "1", while
// setScreenShareSource takes it as a number.
FREObject getScreenShareSource(const fre::Call& call, AliRtcEngine& engine) REQUIRES(fre::runtimeThread);

// Video frames (commands/video_data.cpp)
FREObject getVideoData(const fre::Call& call, AliRtcEngine& engine) REQUIRES(fre::runtimeThread);

// Audio devices and volume (commands/audio.cpp)
FREObject setAudioOnlyMode(const fre::Call& call, AliRtcEngine& engine) REQUIRES(fre::runtimeThread);
FREObject isAudioOnly(const fre::Call& call, AliRtcEngine& engine) REQUIRES(fre::runtimeThread);
FREObject muteLocalMic(const fre::Call& call, AliRtcEngine& engine) REQUIRES(fre::runtimeThread);
FREObject getAudioCaptures(const fre::Call& call, AliRtcEngine& engine) REQUIRES(fre::runtimeThread);
FREObject getCurrentAudioCapture(const fre::Call& call, AliRtcEngine& engine) REQUIRES(fre::runtimeThread);
FREObject setCurrentAudioCapture(const fre::Call& call, AliRtcEngine& engine) REQUIRES(fre::runtimeThread);
FREObject getAudioRenderers(const fre::Call& call, AliRtcEngine& engine) REQUIRES(fre::runtimeThread);
FREObject getCurrentAudioRenderer(const fre::Call& call, AliRtcEngine& engine) REQUIRES(fre::runtimeThread);
FREObject setCurrentAudioRenderer(const fre::Call& call, AliRtcEngine& engine) REQUIRES(fre::runtimeThread);
FREObject setRecordingVolume(const fre::Call& call, AliRtcEngine& engine) REQUIRES(fre::runtimeThread);
FREObject setPlayoutVolume(const fre::Call& call, AliRtcEngine& engine) REQUIRES(fre::runtimeThread);
FREObject setSubscribeAudioNumChannel(const fre::Call& call, AliRtcEngine& engine)
    REQUIRES(fre::runtimeThread);
FREObject setSubscribeAudioSampleRate(const fre::Call& call, AliRtcEngine& engine)
    REQUIRES(fre::runtimeThread);
FREObject setVolumeCallbackIntervalMs(const fre::Call& call, AliRtcEngine& engine)
    REQUIRES(fre::runtimeThread);

// Remote users (commands/remote_users.cpp)
FREObject getOnlineRemoteUsers(const fre::Call& call, AliRtcEngine& engine) REQUIRES(fre::runtimeThread);
// Answers true when the engine finds the user and no object when it refuses. The details
// themselves are not returned; only the user id is printed.
FREObject getUserInfo(const fre::Call& call, AliRtcEngine& engine) REQUIRES(fre::runtimeThread);
FREObject isUserOnline(const fre::Call& call, AliRtcEngine& engine) REQUIRES(fre::runtimeThread);
