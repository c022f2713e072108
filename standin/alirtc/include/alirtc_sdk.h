// The AliRTC engine SDK as Mirelta uses it: value types, records, the
// listener base and the engine. Virtual operations are declared in slot
// order; neither class has a virtual destructor, so adding one would shift
// every slot.
#pragma once

#include <cstddef>
#include <cstdint>

#if defined(_WIN32)
#ifdef ALIRTC_BUILDING_SDK
#define ALIRTC_API __declspec(dllexport)
#else
#define ALIRTC_API __declspec(dllimport)
#endif
#else
#define ALIRTC_API __attribute__((visibility("default")))
#endif

namespace AliRtc {

class ALIRTC_API String {
public:
    String();
    String(const char* text);
    String(const String& other);
    String& operator=(const String& other);
    String& operator=(const char* text);
    ~String();
    const char* c_str() const;

private:
    char* data_;
};

class ALIRTC_API StringArray {
public:
    StringArray();
    StringArray(const StringArray& other);
    StringArray& operator=(const StringArray& other);
    ~StringArray();
    void AddString(const String& value);
    int size() const;
    String at(int index) const;

private:
    struct Impl;
    Impl* impl_;
};

class ALIRTC_API Dictionary {
public:
    Dictionary();
    Dictionary(const Dictionary& other);
    Dictionary& operator=(const Dictionary& other);
    ~Dictionary();
    void setValue(const String& key, const String& value);
    // Empty String when the key is absent.
    String getValue(const String& key) const;

private:
    struct Impl;
    Impl* impl_;
};

}  // namespace AliRtc

enum AliRtcVideoTrack : int32_t {
    AliRtcVideoTrackInvalid = -1,
    AliRtcVideoTrackNo = 0,
    AliRtcVideoTrackCamera = 1,
    AliRtcVideoTrackScreen = 2,
    AliRtcVideoTrackBoth = 3,
};

enum AliRtcAudioTrack : int32_t {
    AliRtcAudioTrackNo = 0,
    AliRtcAudioTrackMic = 1,
};

enum AliRtcConnectionStatus : int32_t {
    AliRtcConnectionStatusInit = 0,
    AliRtcConnectionStatusDisconnected = 1,
    AliRtcConnectionStatusConnecting = 2,
    AliRtcConnectionStatusConnected = 3,
    AliRtcConnectionStatusReconnecting = 4,
    AliRtcConnectionStatusFailed = 5,
};

enum AliRtcConnectionStatusChangeReason : int32_t {
    AliRtcConnectionChangedDummyReason = 0,
    AliRtcConnectionChangedNetworkInterrupted = 1,
};

struct JoinInfo {
    AliRtc::String text1;
    AliRtc::String text2;
    AliRtc::String text3;
    AliRtc::String text4;
    AliRtc::String text5;
    AliRtc::StringArray gslb;
    int64_t number = 0;
    AliRtc::StringArray secondList;
};

struct AliVideoCanvas {
    void* displayView = nullptr;
    int32_t renderMode = 0;
    int32_t mirrorMode = 0;
    int32_t backgroundColor = 0;
};

struct IdNameList {
    int64_t count;  // written by the engine; callers do not preset it
    AliRtc::StringArray ids;
    AliRtc::StringArray names;
};

struct ScreenShareSource {
    int32_t sourceType = 0;
    AliRtc::String sourceId;
    AliRtc::String sourceTitle;
    bool regionFlag = false;
    float region[4] = {0.0f, 0.0f, 0.0f, 0.0f};
};

struct RtcStatsRecord {
    int64_t stat1;
    int64_t stat2;
    int64_t stat3;
    int64_t stat4;
    int64_t stat5;
    int64_t stat6;
    uint32_t stat7;
    uint32_t stat8;
    uint64_t stat9;
};

struct LocalVideoStatsRecord {
    int32_t stat1;
    uint32_t stat2;
    uint32_t stat3;
    uint32_t stat4;
};

struct RemoteVideoStatsRecord {
    AliRtc::String userId;
    int32_t stat1;
    uint32_t stat2;
    uint32_t stat3;
    uint32_t stat4;
    uint32_t stat5;
    uint32_t stat6;
};

struct tagAliRtcRemoteAudioStats {
    AliRtc::String userId;
    int32_t quality;
    int32_t jitterBufferDelay;
    int32_t lossRate;
};

struct VolumeEntry {
    AliRtc::String userId;
    int32_t value1;
    int32_t value2;
};

// The frame path's enums; no fixed type, as the SDK declares them.
enum AliRtcVideoSource {
    AliRtcVideoSourceCamera = 0,
    AliRtcVideoSourceScreenShare = 1,
    AliRtcVideosourceTypeMax = 2,
};

enum AliRtcVideoFormat {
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
    AliRtcVideoFormat format;
    AliRtcBufferType bufferType;
    unsigned char* data = nullptr;
    size_t dataLen;
    int strideY = 0;
    int strideU = 0;
    int strideV = 0;
    int height = 0;
    int width = 0;
    int rotation = 0;
    long long timeStamp;
} AliRtcVideoDataSample;

class ALIRTC_API AliRtcEventListener {
public:
    virtual void onJoinChannelResult(int32_t result);                                    // 0
    virtual void onLeaveChannelResult(int32_t result);                                   // 1
    virtual void onPublishChangedNotify(int32_t result, bool isPublished);               // 2
    virtual void onRemoteUserOnLineNotify(const AliRtc::String& uid);                    // 3
    virtual void onRemoteUserOffLineNotify(const AliRtc::String& uid);                   // 4
    virtual void onRemoteTrackAvailableNotify(const AliRtc::String& uid, int32_t audioTrack,
                                              int32_t videoTrack);                       // 5
    virtual void onSubscribeChangedNotify(const AliRtc::String& uid, int32_t audioTrack,
                                          int32_t videoTrack);                           // 6
    virtual void onNetworkQualityChanged(const AliRtc::String& uid, int32_t upQuality,
                                         int32_t downQuality);                           // 7
    virtual void onBye(int32_t code);                                                    // 8
    virtual void onOccurWarning(int32_t warn);                                           // 9
    virtual void onOccurError(int32_t error);                                            // 10
    virtual void onIgnoredNotify(int32_t a, int32_t b);                                  // 11
    virtual void onExternalDeviceStateChange(const AliRtc::String& text, int32_t state); // 12
    virtual void onFirstPacketSent(AliRtcAudioTrack audio, AliRtcVideoTrack video);      // 13
    virtual void onFirstPacketReceived(AliRtcAudioTrack audio, AliRtcVideoTrack video);  // 14
    virtual void onConnectionLost();                                                     // 15
    virtual void onTryToReconnect();                                                     // 16
    virtual void onConnectionRecovery();                                                 // 17
    virtual void onUpdateRoleNotify(int32_t oldRole, int32_t newRole);                   // 18
    virtual void onRTCStats(const RtcStatsRecord& stats);                                // 19
    virtual void onRTCLocalVideoStats(const LocalVideoStatsRecord& stats);               // 20
    virtual void onRTCRemoteVideoStats(const RemoteVideoStatsRecord& stats);             // 21
    virtual void onRTCRemoteAudioStats(const tagAliRtcRemoteAudioStats& stats);          // 22
    virtual void onPerformanceLow();                                                     // 23
    virtual void onPermormanceRecovery();                                                // 24
    virtual void onAudioSampleCallback(int32_t a, int32_t b);                            // 25
    virtual void onAudioVolumeCallback(int32_t sharedValue, const VolumeEntry* entries,
                                       int32_t count);                                   // 26
    virtual void onLastmileDetectResultWithQuality(int32_t quality);                     // 27
    virtual void onCaptureVideoSample(AliRtcVideoSource videoSource,
                                      AliRtcVideoDataSample* videoSample);               // 28
    virtual void onRemoteVideoSample(const AliRtc::String& uid, AliRtcVideoSource videoSource,
                                     AliRtcVideoDataSample* videoSample);                // 29
    virtual void onMediaRecordEvent(int32_t event, const AliRtc::String& text);          // 30
    virtual void onAudioDeviceRecordLevel(int32_t level);                                // 31
    virtual void onAudioDevicePlayoutLevel(int32_t level);                               // 32
    virtual void onAudioDevicePlayoutEnd();                                              // 33
    virtual void onMediaExtensionMsgReceived(int32_t a, int32_t b, int32_t c);           // 34
    virtual void onConnectionStatusChange(AliRtcConnectionStatus status,
                                          AliRtcConnectionStatusChangeReason reason);    // 35

protected:
    AliRtcEventListener();
    ~AliRtcEventListener();
};

// Result of a live-streaming start request: (user data, code).
typedef void (*AliRtcLiveStreamingResultCallback)(void* userData, int32_t code);

class ALIRTC_API AliRtcEngine {
public:
    // Null when the SDK cannot make an engine.
    static AliRtcEngine* sharedInstance(AliRtcEventListener* listener, const AliRtc::String& extras);
    static void destroy();
    static const char* getSdkVersion();
    static int32_t setLogDirPath(const AliRtc::String& dir);
    static void uploadLog();
    static void setH5CompatibleMode(bool enable);
    static bool getH5CompatibleMode();

    virtual int32_t setAutoPublishSubscribe(bool autoPub, bool autoSub) = 0;
    virtual int32_t setAudioOnlyMode(bool audioOnly) = 0;
    virtual int32_t setChannelProfile(int32_t profile) = 0;
    virtual int32_t setClientRole(int32_t role) = 0;
    virtual void joinChannel(const JoinInfo& info, const AliRtc::String& name, void* onResult,
                             void* userData) = 0;
    virtual void leaveChannel() = 0;
    virtual int32_t setLocalViewConfig(const AliVideoCanvas& canvas, AliRtcVideoTrack track) = 0;
    virtual int32_t startPreview() = 0;
    virtual int32_t stopPreview() = 0;
    virtual int32_t muteLocalCamera(bool mute, AliRtcVideoTrack track) = 0;
    virtual void publish(void* onResult, void* userData) = 0;
    virtual void setVideoProfile(int32_t profile, AliRtcVideoTrack track) = 0;
    virtual int32_t muteLocalMic(bool mute, int32_t mode) = 0;
    virtual void configLocalCameraPublish(bool enable) = 0;
    virtual bool isLocalCameraPublishEnabled() = 0;
    virtual void configLocalScreenPublish(bool enable) = 0;
    virtual bool isLocalScreenPublishEnabled() = 0;
    virtual void configLocalAudioPublish(bool enable) = 0;
    virtual bool isLocalAudioPublishEnabled() = 0;
    virtual void configLocalSimulcast(bool enable, AliRtcVideoTrack track) = 0;
    virtual bool isLocalSimulcastEnabled() = 0;
    virtual void getOnlineRemoteUsers(AliRtc::StringArray& users) = 0;
    virtual bool isUserOnline(const AliRtc::String& uid) = 0;
    virtual void getAudioCaptures(IdNameList& list) = 0;
    virtual AliRtc::String getCurrentAudioCapture() = 0;
    virtual void setCurrentAudioCapture(const AliRtc::String& name) = 0;
    virtual void getAudioRenderers(IdNameList& list) = 0;
    virtual AliRtc::String getCurrentAudioRenderer() = 0;
    virtual void setCurrentAudioRenderer(const AliRtc::String& name) = 0;
    virtual void getCameraList(IdNameList& list) = 0;
    virtual AliRtc::String getCurrentCamera() = 0;
    virtual void setCurrentCamera(const AliRtc::String& name) = 0;
    virtual void setLogLevel(int32_t level) = 0;
    virtual bool isCameraOn() = 0;
    virtual bool isInCall() = 0;
    virtual bool isAutoPublish() = 0;
    virtual bool isAudioOnly() = 0;
    virtual int32_t getUserInfo(const AliRtc::String& uid, AliRtc::Dictionary& info) = 0;
    virtual int32_t setRecordingVolume(int32_t volume) = 0;
    virtual int32_t setPlayoutVolume(int32_t volume) = 0;
    virtual int32_t setVolumeCallbackIntervalMs(int32_t interval, int32_t smooth,
                                                int32_t reportVad) = 0;
    virtual void setSubscribeAudioNumChannel(int32_t channels) = 0;
    virtual void setSubscribeAudioSampleRate(int32_t rate) = 0;
    virtual void subscribeAudioData(int32_t source) = 0;
    virtual void unsubscribeAudioData(int32_t source) = 0;
    virtual void getScreenShareSourceInfo(int32_t sourceType, IdNameList& list) = 0;
    virtual void getDesktopResolution(const AliRtc::String& a, const AliRtc::String& b,
                                      int32_t& width, int32_t& height) = 0;
    virtual int32_t setScreenShareSource(const ScreenShareSource& source) = 0;
    virtual ScreenShareSource getScreenShareSource() = 0;
    virtual void postCreate() = 0;
    virtual void startLiveStreaming(const JoinInfo& info, AliRtcLiveStreamingResultCallback onResult,
                                    void* userData) = 0;
    virtual int32_t stopLiveStreaming() = 0;
    virtual int32_t setLiveStreamingViewConfig(const AliVideoCanvas& canvas) = 0;
    virtual int32_t setBeautyEffect(bool enable, float whitening, float smoothness) = 0;

protected:
    AliRtcEngine();
    ~AliRtcEngine();
};
