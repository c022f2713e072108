// Test-side control of the engine SDK stand-in: what the engine was asked,
// what it answers, and notifications delivered to the listener it holds.
//
// The simulated call (setSimulatedCall below) is a switch of its own: on, as
// the simulator flavour ships, unless ALIRTC_SIM_CALL=0; a test that drives
// the SDK turns it off. The record of calls is kept from the first call of
// this interface on (nobody reads it before). docs/stand-ins.md tells more.
#pragma once

#include "alirtc_sdk.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace alirtcstandin {

// Every call that reached the SDK, in order, one line each:
//   name(arg, arg, ...)
// Statics carry the class: "AliRtcEngine::destroy()". Arguments render as:
//   bool "true"/"false"; integers in decimal; float with %.9g;
//   text as a C string literal in double quotes, bytes outside 0x20..0x7e
//   and the quote and backslash escaped as \xNN (so "a\x22b");
//   null pointers "null", other pointers "ptr";
//   AliRtc::StringArray ["a", "b"]; AliRtc::Dictionary {"k": "v"};
//   AliVideoCanvas "canvas{default}" when every field holds its default,
//     else canvas{view=ptr, render=1, scale=0, flip=false};
//   AliRtcAuthInfo {"channel", "user", "app", "nonce", "token", gslb=["a"],
//     timestamp=-1, agent=[]};
//   AliRtcScreenSource {type=1, id="A", title="B", byRegion=false,
//     region=[-1, -1, 0, 0]};
//   callbacks (joinChannel's, publish's, startLiveStreaming's) "ptr" or "null";
//   enums as their value in decimal;
//   out parameters and the listener: "out" and "listener" (or "null").
// Examples: setVideoProfile(2, 1)
//           AliRtcEngine::sharedInstance(listener, "")
//           getDesktopResolution("a", "b", out, out)
//           startLiveStreaming({...}, ptr, null)
ALIRTC_API std::vector<std::string> calls();
ALIRTC_API void clearCalls();

// Forgets calls and answers, destroys any engine (stopping the SDK's threads),
// drops the stored live-streaming callback, and turns the simulated call off:
// the state a test starts from.
ALIRTC_API void reset();

// With the simulated call on, every joinChannel plays a call by itself
// (simulateCall below, described by the ALIRTC_SIM_* environment variables
// of call_environment.h) and leaveChannel ends it, as in the simulator
// flavour of an application. On when the process starts, unless
// ALIRTC_SIM_CALL is "0"; off after reset().
ALIRTC_API void setSimulatedCall(bool on);
ALIRTC_API bool simulatedCall();

// Answers. Until set, integers are 0, bools false, texts empty, lists empty
// with count 0, resolution 0 x 0, share source {0, "", ""}.
// `operation` is the engine operation's name ("startPreview"), or for the
// statics "AliRtcEngine::setLogDirPath" / "AliRtcEngine::getH5CompatibleMode".
ALIRTC_API void setIntResult(const std::string& operation, int32_t value);
ALIRTC_API void setBoolResult(const std::string& operation, bool value);
// getCurrentCamera, getCurrentAudioCapture, getCurrentAudioRenderer.
ALIRTC_API void setTextResult(const std::string& operation, const std::string& value);
ALIRTC_API void setSdkVersion(const std::string& version);  // AliRtcEngine::getSdkVersion
// getCameraList, getAudioCaptures, getAudioRenderers, getScreenShareSourceInfo:
// the count written may differ from the number of entries stored.
ALIRTC_API void setNameList(const std::string& operation, int64_t count, std::vector<std::string> ids,
                            std::vector<std::string> names);
// The same, but the engine leaves `count` as it found it; the call line shows
// the count it was handed: getCameraList(out{count=0}).
ALIRTC_API void setNameListLeavingCount(const std::string& operation, std::vector<std::string> ids,
                                        std::vector<std::string> names);
ALIRTC_API void setOnlineUsers(std::vector<std::string> users);
ALIRTC_API void setUserInfo(std::map<std::string, std::string> info);  // getUserInfo's dictionary
// When `writes` is false the engine leaves both out values as it found them.
ALIRTC_API void setDesktopResolution(bool writes, int32_t width, int32_t height);
// `type` 1 is the window type; any other answers as 0, the desktop.
ALIRTC_API void setScreenShareSource(int32_t type, const std::string& id, const std::string& title);
// When false, AliRtcEngine::sharedInstance returns null.
ALIRTC_API void setGivesEngine(bool gives);
// The engine operation named throws std::bad_alloc, as an SDK out of memory
// does, once it has recorded its call; until reset.
ALIRTC_API void setThrows(const std::string& operation);
// AliRtcEngine::getH5CompatibleMode answers what setH5CompatibleMode set last.

// The engine and the listener the SDK holds (null when none).
ALIRTC_API AliRtcEngine* engine();
ALIRTC_API AliRtcEventListener* listener();

// Calls `notify` with the held listener on this thread; false (and nothing
// called) when no engine exists.
ALIRTC_API bool deliver(const std::function<void(AliRtcEventListener&)>& notify);
// Queues `notify` on the SDK's own thread number `thread` (0..7, started on
// first use); each thread delivers its queue in order. Dropped when no engine
// exists by the time it runs.
ALIRTC_API void deliverOnThread(int thread, std::function<void(AliRtcEventListener&)> notify);
// Waits until every SDK thread has delivered what was queued so far.
ALIRTC_API void waitIdle();
// AliRtcEngine::destroy waits for a delivery in progress, drops the queued
// ones and stops the SDK's threads before it returns.

// The live-streaming callback and user data of the last startLiveStreaming;
// kept across destroy. Fires it on this thread; false when none was given.
ALIRTC_API bool fireLiveStreamingResult(int32_t code);
// Likewise, on SDK thread `thread`; returns after the callback has run.
ALIRTC_API bool fireLiveStreamingResultOnThread(int thread, int32_t code);

// A realistic call played from SDK threads of the simulation's own (one per
// remote user, one for local video, one for reports): onJoinChannelResult(0);
// users "user1".."userN" come online, make their tracks available, are
// subscribed and send camera frames (AliRtcVideoSourceCamera) at `fps`, each
// a moving test pattern of its own hue in `frameFormat` (an AliRtcVideoFormat
// value; any other is sent as given, with I420's planes) with `rowPadding`
// bytes ending every row of every plane; with `localVideo` the local camera's
// frames arrive through onCaptureVideoSample. Every `statsIntervalMs`
// (none when 0 or less): onRTCStats, onRTCLocalVideoStats,
// onRTCRemoteVideoStats per user, the volume of the users and of "0", the
// local user (one onAudioVolumeCallback each, or one list of them where the
// SDK's shape has lists) and onNetworkQualityChanged per user. After
// `durationMs` the users go offline and the call ends.
struct CallOptions {
    int remoteUsers = 3;
    int width = 640;
    int height = 360;
    int fps = 15;
    int durationMs = 4000;
    bool localVideo = true;
    int statsIntervalMs = 1000;
    int frameFormat = AliRtcVideoFormatI420;
    int rowPadding = 0;
};
// The value of every padding byte of the frames sent: no reader that steps
// rows by the width instead of the stride gets the picture.
constexpr uint8_t kFramePaddingByte = 0xEE;
// Starts a call (ending one still running first) and returns at once;
// without an engine the call ends at once. AliRtcEngine::destroy and reset
// stop a running call before anything else.
ALIRTC_API void simulateCall(const CallOptions& options);
// Blocks until the simulated call has ended (or none runs).
ALIRTC_API void waitCallEnd();
// Frames of the latest call that reached the listener, per user and video
// kind; the local user's count under "0".
ALIRTC_API uint64_t framesDelivered(const std::string& userId, int videoKind);
// Time spent inside the listener's frame operations during the latest call.
ALIRTC_API std::chrono::nanoseconds frameCallbackTime();

}  // namespace alirtcstandin
