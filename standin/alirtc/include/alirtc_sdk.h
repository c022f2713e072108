// The AliRTC engine SDK as Mirelta uses it: value types, enums, records, the
// listener base and the engine, with the names, types and layouts of the
// vendor's release v1.17.0. Virtual operations are declared in that
// release's order; the listener has no virtual destructor, the engine's is
// declared last, so neither shifts a slot.
//
// Defining ALIRTC_STANDIN_FURTHER_OPERATIONS gives the shape of a later
// release instead: the list-shaped volume report, setBeautyEffect, and
// listener operations that v1.17.0 lacks (after its last one). Mirelta finds
// out at configure time which shape it is given.
#pragma once

#include <cstddef>
#include <cstdint>

#if defined(_WIN32)
#ifdef ALIRTC_BUILDING_SDK
// The library itself is built with ALIRTC_BUILDING_SDK and exports the classes; code that includes
// this header without it imports them.
#define ALIRTC_API __declspec(dllexport)
#else
#define ALIRTC_API __declspec(dllimport)
#endif
#else
// Keeps the classes visible to other modules even when the library is compiled with hidden
// visibility as its default.
#define ALIRTC_API __attribute__((visibility("default")))
#endif

// The window a canvas draws into; only passed through.
struct HWND__;
// Matches the declaration in the Windows headers under STRICT, and C++ allows repeating an
// identical typedef, so both can be included together.
typedef HWND__* HWND;

namespace AliRtc {

// The virtual destructor makes a table pointer part of the layout. With 64-bit pointers an object
// usually takes 24 bytes: 8 for the table pointer, 8 for mpData, 4 for the length and 4 of
// padding. Adding, removing or reordering members changes what crosses the library boundary.
class ALIRTC_API String {
public:
    // Null reads as empty; serves as the default constructor.
    String(const char* str = 0);
    String(const String& other);
    virtual ~String();
    String& operator=(const String& other);
    String& operator=(const char* str);
    const char* c_str() const;

private:
    char* mpData;  // never null
    int mnDataLen;
};

// Elements are handed out by value: text taken with c_str() from the result of at() must be used
// while that String lives, for instance within the same expression.
class ALIRTC_API StringArray {
public:
    StringArray();
    virtual ~StringArray();
    StringArray(const StringArray& other);
    StringArray& operator=(const StringArray& other);
    void AddString(const String& value);
    void clear();
    // Valid indexes run from 0 to size() - 1, in int like the parameter of at().
    int size() const;
    // Empty String outside the array.
    String at(int index) const;

private:
    // An untyped pointer keeps the container out of the header, so the layout does not depend on
    // the caller's standard library.
    void* data;
};

class ALIRTC_API Dictionary {
public:
    Dictionary();
    virtual ~Dictionary();
    Dictionary(const Dictionary& other);
    Dictionary& operator=(const Dictionary& other);
    void setValue(const char* key, const char* value);
    // A string literal picks the const char* overload, which fits better than bool. An int
    // variable has only this one to go to and is silently reduced to true or false.
    void setValue(const char* key, bool value);
    // Empty String when the key is absent.
    String getValue(const char* key);
    // Neither lookup is const, so a Dictionary that is to be read cannot be passed on as a const
    // reference.
    bool getBoolValue(const char* key, bool def);

private:
    void* data;
};

}  // namespace AliRtc

// The values combine as bits: Camera 1 and Screen 2 give Both 3, so one argument can name either
// track or the pair.
enum AliRtcVideoTrack {
    AliRtcVideoTrackNo = 0,
    AliRtcVideoTrackCamera = 1,
    AliRtcVideoTrackScreen = 2,
    AliRtcVideoTrackBoth = 3,
    // An end marker, not a track.
    AliRtcVideoTrackEnd = 0xffffffff,
};

enum AliRtcAudioTrack {
    AliRtcAudioTrackNo = 0,
    AliRtcAudioTrackMic = 1,
    AliRtcAudioTrackEnd = 0xffffffff,
};

enum AliRtcChannelProfile {
    AliRtcCommunication = 0,
    AliRtcInteractiveLive = 1,
    AliRtcInteractiveWithLowLatencyLive = 2,
};

enum AliRtcClientRole {
    AliRtcClientRoleInteractive = 0,
    AliRtcClientRoleLive = 1,
};

// Only the first value is written out and the rest count up from it: 180_240P_15 is 1 and
// 1080_1920P_30 is 16. An entry inserted in the middle would renumber those after it and change
// what callers already built ask for.
enum AliRtcVideoProfile {
    AliRtcVideoProfile_Default = 0,
    AliRtcVideoProfile_180_240P_15,
    AliRtcVideoProfile_180_320P_15,
    AliRtcVideoProfile_180_320P_30,
    AliRtcVideoProfile_240_320P_15,
    AliRtcVideoProfile_360_480P_15,
    AliRtcVideoProfile_360_480P_30,
    AliRtcVideoProfile_360_640P_15,
    AliRtcVideoProfile_360_640P_30,
    AliRtcVideoProfile_480_640P_15,
    AliRtcVideoProfile_480_640P_30,
    AliRtcVideoProfile_720_960P_15,
    AliRtcVideoProfile_720_960P_30,
    AliRtcVideoProfile_720_1280P_15,
    AliRtcVideoProfile_720_1280P_30,
    AliRtcVideoProfile_1080_1920P_15,
    AliRtcVideoProfile_1080_1920P_30,
    // Stands at the end and not beside the other 480_640P entries, which leaves their numbers
    // alone; it is 17.
    AliRtcVideoProfile_480_640P_15_1500Kb,
};

enum AliRtcMuteLocalAudioMode {
    AliRtcMuteLocalAudioModeDefault = 0,
    AliRtcMuteAllLocalAudioMode = 1,
    AliRtcMuteOnlyMicAudioMode = 2,
    // One past the last mode: a bound for range checks, not a mode to pass.
    AliRtcMuteLocalAudioModeMAX = 3,
};

// Counts up from Dump at 0 to None at 7, with Info at 3, so a plain comparison orders the levels.
enum AliRtcLogLevel {
    AliRtcLogLevelDump = 0,
    AliRtcLogLevelDebug,
    AliRtcLogLevelVerbose,
    AliRtcLogLevelInfo,
    AliRtcLogLevelWarn,
    AliRtcLogLevelError,
    AliRtcLogLevelFatal,
    AliRtcLogLevelNone,
};

// One less than the number of channels: Mono is 0 and Stereo is 1, so the value cannot serve as a
// factor in size calculations.
enum AliRtcAudioNumChannelType {
    AliRtcMonoAudio = 0,
    AliRtcStereoAudio = 1,
};

// The values are codes, not hertz: AliRtcAudioSampleRate_16000 is 2. Arithmetic on samples needs a
// translation first.
enum AliRtcAudioSampleRate {
    AliRtcAudioSampleRate_8000 = 0,
    AliRtcAudioSampleRate_11025 = 1,
    AliRtcAudioSampleRate_16000 = 2,
    AliRtcAudioSampleRate_22050 = 3,
    AliRtcAudioSampleRate_32000 = 4,
    AliRtcAudioSampleRate_44100 = 5,
    AliRtcAudioSampleRate_48000 = 6,
};

// The enumerators differ in the case of the S in source; code has to use each as it is written
// here.
enum AliRtcAudioSource {
    AliRtcAudiosourcePub = 0,
    AliRtcAudiosourceSub = 1,
    AliRtcAudiosourceRawData = 2,
    AliRtcAudioSourceVolume = 3,
};

enum AliRtcScreenShareType {
    AliRtcScreenShareDesktop = 0,
    AliRtcScreenShareWindow = 1,
};

// Numbered differently from AliRtcVideoTrack: the camera is 0 here and 1 there, the screen 1 here
// and 2 there. A cast from one to the other therefore picks the wrong picture.
enum AliRtcVideoSource {
    AliRtcVideoSourceCamera = 0,
    AliRtcVideoSourceScreenShare = 1,
    AliRtcVideosourceTypeMax = 2,
};

// Higher is worse from Excellent 0 to Disconnect 5, but Unknow follows as 6. Code that compares
// values has to handle it first, or an unknown quality counts as the worst of all.
enum AliRtcNetworkQuality {
    AliRtcNetworkQualityExcellent = 0,
    AliRtcNetworkQualityGood = 1,
    AliRtcNetworkQualityPoor = 2,
    AliRtcNetworkQualityBad = 3,
    AliRtcNetworkQualityVeryBad = 4,
    AliRtcNetworkQualityDisconnect = 5,
    AliRtcNetworkQualityUnknow = 6,
};

enum AliRtcExternalDeviceState {
    AliRtcExternalDeviceAdd = 0,
    AliRtcExternalDeviceRemove = 1,
};

enum AliRtcRenderMode {
    AliRtcRenderModeAuto = 0,
    AliRtcRenderModeStretch = 1,
    AliRtcRenderModeFill = 2,
    AliRtcRenderModeCrop = 3,
};

enum AliRtcScaleRatio {
    AliRtcScaleRatio_16_9 = 0,
    AliRtcScaleRatio_4_3 = 1,
};

// Starts at 1, so 0 is none of these reasons. onBye passes a plain int, which may also hold a
// value not listed here.
enum AliRtcOnByeType {
    AliRtcOnByeBeKickOut = 1,
    AliRtcOnByeChannelTerminated = 2,
    AliRtcOnByeUserReplaced = 3,
};

#ifdef ALIRTC_STANDIN_FURTHER_OPERATIONS
// Exists only under the macro, so code that names it needs the same condition.
enum AliRtcConnectionStatus {
    AliRtcConnectionStatusInit = 0,
    AliRtcConnectionStatusDisconnected = 1,
    AliRtcConnectionStatusConnecting = 2,
    AliRtcConnectionStatusConnected = 3,
    AliRtcConnectionStatusReconnecting = 4,
    AliRtcConnectionStatusFailed = 5,
};

enum AliRtcConnectionStatusChangeReason {
    AliRtcConnectionChangedDummyReason = 0,
    AliRtcConnectionChangedNetworkInterrupted = 1,
};
#endif

typedef struct tagAliRtcAuthInfo {
    AliRtc::String channel;
    AliRtc::String user_id;
    AliRtc::String appid;
    AliRtc::String nonce;
    AliRtc::String token;
    AliRtc::StringArray gslb;
    // The one member that needs an initialiser, as the others construct themselves. long long has
    // 64 bits on Windows as well, where long has 32.
    long long timestamp = 0;
    AliRtc::StringArray agent;
} AliRtcAuthInfo;

// The members have no initialisers here: the constructor in the library sets the values noted
// beside them. canvasText compares with a fresh canvas and so depends on it setting all four.
class ALIRTC_API AliVideoCanvas {
public:
    AliVideoCanvas();
    AliVideoCanvas(const AliVideoCanvas& other);

    HWND hWnd;                    // may be null
    AliRtcRenderMode renderMode;  // Auto
    AliRtcScaleRatio scaleRatio;  // 16_9
    bool flip;                    // mirror; false
};

// Nothing ties the count to the arrays. A reader that loops up to deviceCount may get empty
// Strings from at() when the arrays are shorter.
struct AliRtcDeviceList {
    long long deviceCount;  // written by the engine; callers do not preset it
    AliRtc::StringArray deviceIds;
    AliRtc::StringArray deviceNames;
};

struct AliRtcScreenSourceList {
    long long sourceNum;  // likewise
    AliRtc::StringArray sourceId;
    AliRtc::StringArray sourceTitle;
};

// An untouched region starts at -1, -1 and has no area, so it differs from one that begins at the
// corner 0, 0.
struct AliRtcScreenShareRegion {
    float originX = -1.0f;
    float originY = -1.0f;
    float width = 0.0f;
    float height = 0.0f;
};

// A source made without arguments is of the desktop type with an empty id and title, and is not
// limited to a region.
struct AliRtcScreenSource {
    AliRtcScreenShareType eType = AliRtcScreenShareDesktop;
    AliRtc::String sourceId;
    AliRtc::String sourceTitle;
    bool isShareByRegion = false;
    AliRtcScreenShareRegion shareRegion;
};

// No member has an initialiser, so a local variable starts with indeterminate numbers; writing
// AliRtcStats stats{} sets them to zero.
struct AliRtcStats {
    long long sent_kbitrate;
    long long rcvd_kbitrate;
    long long sent_bytes;
    long long rcvd_bytes;
    long long video_rcvd_kbitrate;
    long long video_sent_kbitrate;
    unsigned int system_cpu;
    unsigned int app_cpu;
    unsigned long long call_duration;
};

struct AliRtcLocalVideoStats {
    AliRtcVideoTrack track;
    unsigned int sent_bitrate;
    unsigned int sent_fps;
    unsigned int encode_fps;
};

// Carries the user's id, unlike the local record. The String makes this more than a block of plain
// numbers, so it must be copied as an object and not with memcpy.
struct AliRtcRemoteVideoStats {
    AliRtc::String user_id;
    AliRtcVideoTrack track;
    unsigned int width;
    unsigned int height;
    unsigned int decode_fps;
    unsigned int render_fps;
    unsigned int frozen_times;
};

struct AliRtcAudioDataSample {
    unsigned char* data;
    int numOfSamples;
    int bytesPerSample;
    int numOfChannels;
    int samplesPerSec;
};

#ifdef ALIRTC_STANDIN_FURTHER_OPERATIONS
struct tagAliRtcRemoteAudioStats {
    AliRtc::String userId;
    int quality;
    int jitterBufferDelay;
    int lossRate;
};

// One user of a list-shaped volume report.
struct VolumeEntry {
    AliRtc::String userId;
    int value1;
    int value2;
};
#endif

// The frame record's enums; no fixed type, as the SDK declares them.
enum AliRtcVideoFormat {
    // The negative value makes the underlying type signed. Unknown is not 0 here: a record filled
    // with zeros claims BGRA.
    AliRtcVideoFormatUnknow = -1,
    AliRtcVideoFormatBGRA = 0,
    AliRtcVideoFormatI420 = 1,
    AliRtcVideoFormatNV21 = 2,
    AliRtcVideoFormatNV12 = 3,
};

enum AliRtcBufferType {
    AliRtcBufferTypeRawData = 0,
    AliRtcBufferTypeCVPixelBuffer = 1,
    AliRtcBufferTypeTexture = 2,
};

// A decoded frame. The planes lie one after another, each `stride` bytes a
// row; nothing is promised about the bytes once the callback returns.
typedef struct tagAliRtcVideoDataSample {
    // format, bufferType, dataLen and timeStamp have no initialisers, unlike the other members, so
    // whoever fills a record must set these four or they stay indeterminate.
    AliRtcVideoFormat format;
    AliRtcBufferType bufferType;
    unsigned char* data = nullptr;
    size_t dataLen;
    // Strides can exceed the width, so rows are stepped by stride and not by width. An I420 frame
    // of 1280 by 720 with strides 1280, 640 and 640 has its U plane at 1280 * 720 = 921600 and its
    // V plane 640 * 360 = 230400 bytes later, at 1152000; the data ends at 1382400.
    int strideY = 0;
    int strideU = 0;
    int strideV = 0;
    // Height comes before width, the reverse of the usual order, which matters wherever values are
    // given by position.
    int height = 0;
    int width = 0;
    int rotation = 0;
    long long timeStamp;
} AliRtcVideoDataSample;

// The numbers beside the operations are their places in the virtual table: an operation put in
// between would make callers built earlier reach the wrong one. Without a virtual destructor, a
// listener must be deleted through its own type, not through this base. The engine stores only the
// pointer, so the listener has to outlive its use and stays the caller's to delete.
class ALIRTC_API AliRtcEventListener {
public:
    AliRtcEventListener();

    virtual void onJoinChannelResult(int result);                       // 0
    virtual void onLeaveChannelResult(int result);                      // 1
    virtual void onPublishChangedNotify(int result, bool isPublished);  // 2
    virtual void onRemoteUserOnLineNotify(const AliRtc::String& uid);   // 3
    virtual void onRemoteUserOffLineNotify(const AliRtc::String& uid);  // 4
    virtual void onRemoteTrackAvailableNotify(const AliRtc::String& uid, AliRtcAudioTrack audioTrack,
                                              AliRtcVideoTrack videoTrack);  // 5
    virtual void onSubscribeChangedNotify(const AliRtc::String& uid, AliRtcAudioTrack audioTrack,
                                          AliRtcVideoTrack videoTrack);  // 6
    // An empty uid: the local user's own network.
    virtual void onNetworkQualityChanged(const AliRtc::String& uid, AliRtcNetworkQuality upQuality,
                                         AliRtcNetworkQuality downQuality);  // 7
    virtual void onBye(int code);                                            // 8
    virtual void onOccurWarning(int warn);                                   // 9
    virtual void onOccurError(int error);                                    // 10
    virtual void onFirstRemoteVideoFrameDrawn(const AliRtc::String& uid,
                                              AliRtcVideoTrack videoTrack);  // 11
    virtual void onExternalDeviceStateChange(const AliRtc::String& deviceName,
                                             AliRtcExternalDeviceState state);           // 12
    virtual void onFirstPacketSent(AliRtcAudioTrack audio, AliRtcVideoTrack video);      // 13
    virtual void onFirstPacketReceived(AliRtcAudioTrack audio, AliRtcVideoTrack video);  // 14
    virtual void onConnectionLost();                                                     // 15
    virtual void onTryToReconnect();                                                     // 16
    virtual void onConnectionRecovery();                                                 // 17
    // ARGB, only after configExternalVideoRendering(true).
    virtual void onVideoRenderData(const AliRtc::String& uid, AliRtcVideoTrack videoTrack,
                                   unsigned char* data, unsigned int width, unsigned int height,
                                   bool flip);  // 18
    virtual void onUpdateRoleNotify(const AliRtcClientRole oldRole,
                                    const AliRtcClientRole newRole);          // 19
    virtual void onRTCStats(const AliRtcStats& stats);                        // 20
    virtual void onRTCLocalVideoStats(const AliRtcLocalVideoStats& stats);    // 21
    // The record comes by reference, so a listener that wants it later keeps a copy and not the
    // address.
    virtual void onRTCRemoteVideoStats(const AliRtcRemoteVideoStats& stats);  // 22
    virtual void onPerformanceLow();                                          // 23
    virtual void onPermormanceRecovery();                                     // 24
    virtual void onAudioSampleCallback(AliRtcAudioSource source,
                                       AliRtcAudioDataSample* sample);  // 25
#ifdef ALIRTC_STANDIN_FURTHER_OPERATIONS
    // `entries` points to `count` records in a row; with a count of 0 nothing may be read through
    // it.
    virtual void onAudioVolumeCallback(int sharedValue, const VolumeEntry* entries,
                                       int count);  // 26
#else
    // One user per call: uid "0" the local user, "1" the remote mix.
    virtual void onAudioVolumeCallback(AliRtcAudioSource type, int volume, const AliRtc::String& uid,
                                       int audiostate);  // 26
#endif
    virtual void onLastmileDetectResultWithQuality(AliRtcNetworkQuality quality);  // 27
    virtual void onCaptureVideoSample(AliRtcVideoSource videoSource,
                                      AliRtcVideoDataSample* videoSample);  // 28
    virtual void onRemoteVideoSample(const AliRtc::String& uid, AliRtcVideoSource videoSource,
                                     AliRtcVideoDataSample* videoSample);        // 29
    virtual void onMediaRecordEvent(int event, const AliRtc::String& filePath);  // 30
#ifdef ALIRTC_STANDIN_FURTHER_OPERATIONS
    // The additions follow slot 30, so slots 0 to 30 keep their numbers in both shapes and only 26
    // changes its parameters. Library and listener must be compiled with the same setting of the
    // macro, or slot 26 is called with arguments the override does not expect.
    virtual void onRTCRemoteAudioStats(const tagAliRtcRemoteAudioStats& stats);  // 31
    virtual void onAudioDeviceRecordLevel(int level);                            // 32
    virtual void onAudioDevicePlayoutLevel(int level);                           // 33
    virtual void onAudioDevicePlayoutEnd();                                      // 34
    virtual void onMediaExtensionMsgReceived(int a, int b, int c);               // 35
    virtual void onConnectionStatusChange(AliRtcConnectionStatus status,
                                          AliRtcConnectionStatusChangeReason reason);  // 36
#endif
};

// Result of a join, publish or live-streaming start request: (user data, code).
typedef void (*AliRtcOnResult)(void* opaque, int errCode);
// The same type under a second name, so one function can serve join, publish and live streaming
// and tell them apart by its first argument.
typedef AliRtcOnResult AliRtcLiveStreamingResultCallback;

// The statics manage the one engine and the SDK-wide settings; the operations are pure virtual and
// reached through the pointer sharedInstance gives. Callers therefore depend on the order of the
// declarations: a new operation in the middle shifts the ones below it.
class ALIRTC_API AliRtcEngine {
public:
    // Null when the SDK cannot make an engine.
    static AliRtcEngine* sharedInstance(AliRtcEventListener* listener, const AliRtc::String& extras);
    // Afterwards each pointer obtained from sharedInstance is dangling. Outside a notification it
    // returns only when deliveries to the listener are over, so the listener may be deleted then;
    // from inside one, the caller's own delivery is still running.
    static void destroy();
    static const char* getSdkVersion();
    static int setLogDirPath(const AliRtc::String& dir);
    static void uploadLog();
    // Works on SDK-wide state and not on an engine, so it can be called before sharedInstance.
    static void setH5CompatibleMode(bool enable);
    static bool getH5CompatibleMode();

    virtual int setAutoPublishSubscribe(bool autoPub, bool autoSub) = 0;
    virtual int setAudioOnlyMode(bool audioOnly) = 0;
    virtual int setChannelProfile(const AliRtcChannelProfile profile) = 0;
    virtual int setClientRole(const AliRtcClientRole role) = 0;
    // Returns nothing: the outcome comes through onResult, with `opaque` as its first argument.
    // What that points to must live until the callback has run.
    virtual void joinChannel(const AliRtcAuthInfo& authInfo, const AliRtc::String& userName,
                             AliRtcOnResult onResult, void* opaque) = 0;
    virtual void leaveChannel() = 0;
    virtual int setLocalViewConfig(const AliVideoCanvas& canvas, AliRtcVideoTrack track) = 0;
    virtual int startPreview() = 0;
    virtual int stopPreview() = 0;
    virtual int muteLocalCamera(bool mute, AliRtcVideoTrack track) = 0;
    virtual void publish(AliRtcOnResult onResult, void* opaque) = 0;
    virtual void setVideoProfile(AliRtcVideoProfile profile, AliRtcVideoTrack track) = 0;
    // A default argument is chosen by the static type of the call, so calls through AliRtcEngine
    // use this one whatever an overriding class declares.
    virtual int muteLocalMic(bool mute, AliRtcMuteLocalAudioMode mode = AliRtcMuteLocalAudioModeDefault) = 0;
    virtual void configLocalCameraPublish(bool enable) = 0;
    virtual bool isLocalCameraPublishEnabled() = 0;
    virtual void configLocalScreenPublish(bool enable) = 0;
    virtual bool isLocalScreenPublishEnabled() = 0;
    virtual void configLocalAudioPublish(bool enable) = 0;
    virtual bool isLocalAudioPublishEnabled() = 0;
    virtual int configLocalSimulcast(bool enable, AliRtcVideoTrack track) = 0;
    virtual bool isLocalSimulcastEnabled() = 0;
    virtual void getOnlineRemoteUsers(AliRtc::StringArray& users) = 0;
    virtual bool isUserOnline(const AliRtc::String& uid) = 0;
    virtual void getAudioCaptures(AliRtcDeviceList& list) = 0;
    virtual AliRtc::String getCurrentAudioCapture() = 0;
    virtual void setCurrentAudioCapture(const AliRtc::String& name) = 0;
    virtual void getAudioRenderers(AliRtcDeviceList& list) = 0;
    virtual AliRtc::String getCurrentAudioRenderer() = 0;
    virtual void setCurrentAudioRenderer(const AliRtc::String& name) = 0;
    virtual void getCameraList(AliRtcDeviceList& list) = 0;
    virtual AliRtc::String getCurrentCamera() = 0;
    virtual void setCurrentCamera(const AliRtc::String& name) = 0;
    virtual void setLogLevel(AliRtcLogLevel level) = 0;
    virtual bool isCameraOn() = 0;
    virtual bool isInCall() = 0;
    virtual bool isAutoPublish() = 0;
    virtual bool isAudioOnly() = 0;
    // 0 when the user is known.
    virtual int getUserInfo(const AliRtc::String& uid, AliRtc::Dictionary& info) = 0;
    virtual int setRecordingVolume(int volume) = 0;
    virtual int setPlayoutVolume(int volume) = 0;
    virtual int setVolumeCallbackIntervalMs(int interval, int smooth, int reportVad) = 0;
    virtual void setSubscribeAudioNumChannel(AliRtcAudioNumChannelType channels) = 0;
    virtual void setSubscribeAudioSampleRate(AliRtcAudioSampleRate rate) = 0;
    virtual void subscribeAudioData(AliRtcAudioSource source) = 0;
    virtual void unsubscribeAudioData(AliRtcAudioSource source) = 0;
    virtual int getScreenShareSourceInfo(AliRtcScreenShareType type, AliRtcScreenSourceList& list) = 0;
    // The size comes back through the two references, while the return value is a separate result.
    // Give both a value beforehand, so that they are defined even if the call does not write them.
    virtual int getDesktopResolution(const AliRtc::String& sourceId, const AliRtc::String& sourceTitle,
                                     int& width, int& height) = 0;
    virtual int setScreenShareSource(const AliRtcScreenSource& source) = 0;
    virtual AliRtcScreenSource getScreenShareSource() = 0;
    // Frames reach the listener only in between these two.
    virtual void registerVideoSampleObserver() = 0;
    virtual void unRegisterVideoSampleObserver() = 0;
    virtual void startLiveStreaming(const AliRtcAuthInfo& authInfo,
                                    AliRtcLiveStreamingResultCallback onResult, void* opaque) = 0;
    virtual int stopLiveStreaming() = 0;
    // The engine keeps the canvas: it must outlive the engine's use of it.
    virtual int setLiveStreamingViewConfig(AliVideoCanvas* canvas) = 0;
#ifdef ALIRTC_STANDIN_FURTHER_OPERATIONS
    // Declared after the other operations, which keep their slots in both shapes; only the
    // destructor moves.
    virtual int setBeautyEffect(bool enable, float whitening, float smoothness) = 0;
#endif

protected:
    // With the destructor protected as well, deleting through AliRtcEngine* does not compile.
    // releaseEngine can do it because it holds the pointer as the derived type.
    AliRtcEngine() {}
    // Ended by destroy(), never deleted.
    virtual ~AliRtcEngine() {}
};
