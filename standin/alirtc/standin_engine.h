// The engine the stand-in hands out: records every operation and answers
// what the test side set.
#pragma once

#include "alirtc_sdk.h"

namespace alirtcstandin {

class StandInEngine final : public AliRtcEngine {
public:
    StandInEngine() = default;
    ~StandInEngine() = default;
    StandInEngine(const StandInEngine&) = delete;
    StandInEngine& operator=(const StandInEngine&) = delete;

    int32_t setAutoPublishSubscribe(bool autoPub, bool autoSub) override;
    int32_t setAudioOnlyMode(bool audioOnly) override;
    int32_t setChannelProfile(int32_t profile) override;
    int32_t setClientRole(int32_t role) override;
    void joinChannel(const JoinInfo& info, const AliRtc::String& name, void* onResult,
                     void* userData) override;
    void leaveChannel() override;
    int32_t setLocalViewConfig(const AliVideoCanvas& canvas, AliRtcVideoTrack track) override;
    int32_t startPreview() override;
    int32_t stopPreview() override;
    int32_t muteLocalCamera(bool mute, AliRtcVideoTrack track) override;
    void publish(void* onResult, void* userData) override;
    void setVideoProfile(int32_t profile, AliRtcVideoTrack track) override;
    int32_t muteLocalMic(bool mute, int32_t mode) override;
    void configLocalCameraPublish(bool enable) override;
    bool isLocalCameraPublishEnabled() override;
    void configLocalScreenPublish(bool enable) override;
    bool isLocalScreenPublishEnabled() override;
    void configLocalAudioPublish(bool enable) override;
    bool isLocalAudioPublishEnabled() override;
    void configLocalSimulcast(bool enable, AliRtcVideoTrack track) override;
    bool isLocalSimulcastEnabled() override;
    void getOnlineRemoteUsers(AliRtc::StringArray& users) override;
    bool isUserOnline(const AliRtc::String& uid) override;
    void getAudioCaptures(IdNameList& list) override;
    AliRtc::String getCurrentAudioCapture() override;
    void setCurrentAudioCapture(const AliRtc::String& name) override;
    void getAudioRenderers(IdNameList& list) override;
    AliRtc::String getCurrentAudioRenderer() override;
    void setCurrentAudioRenderer(const AliRtc::String& name) override;
    void getCameraList(IdNameList& list) override;
    AliRtc::String getCurrentCamera() override;
    void setCurrentCamera(const AliRtc::String& name) override;
    void setLogLevel(int32_t level) override;
    bool isCameraOn() override;
    bool isInCall() override;
    bool isAutoPublish() override;
    bool isAudioOnly() override;
    int32_t getUserInfo(const AliRtc::String& uid, AliRtc::Dictionary& info) override;
    int32_t setRecordingVolume(int32_t volume) override;
    int32_t setPlayoutVolume(int32_t volume) override;
    int32_t setVolumeCallbackIntervalMs(int32_t interval, int32_t smooth, int32_t reportVad) override;
    void setSubscribeAudioNumChannel(int32_t channels) override;
    void setSubscribeAudioSampleRate(int32_t rate) override;
    void subscribeAudioData(int32_t source) override;
    void unsubscribeAudioData(int32_t source) override;
    void getScreenShareSourceInfo(int32_t sourceType, IdNameList& list) override;
    void getDesktopResolution(const AliRtc::String& a, const AliRtc::String& b, int32_t& width,
                              int32_t& height) override;
    int32_t setScreenShareSource(const ScreenShareSource& source) override;
    ScreenShareSource getScreenShareSource() override;
    void postCreate() override;
    void startLiveStreaming(const JoinInfo& info, AliRtcLiveStreamingResultCallback onResult,
                            void* userData) override;
    int32_t stopLiveStreaming() override;
    int32_t setLiveStreamingViewConfig(const AliVideoCanvas& canvas) override;
    int32_t setBeautyEffect(bool enable, float whitening, float smoothness) override;
};

}  // namespace alirtcstandin
