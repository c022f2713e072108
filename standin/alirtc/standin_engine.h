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

    int setAutoPublishSubscribe(bool autoPub, bool autoSub) override;
    int setAudioOnlyMode(bool audioOnly) override;
    int setChannelProfile(const AliRtcChannelProfile profile) override;
    int setClientRole(const AliRtcClientRole role) override;
    void joinChannel(const AliRtcAuthInfo& info, const AliRtc::String& name, AliRtcOnResult onResult,
                     void* userData) override;
    void leaveChannel() override;
    int setLocalViewConfig(const AliVideoCanvas& canvas, AliRtcVideoTrack track) override;
    int startPreview() override;
    int stopPreview() override;
    int muteLocalCamera(bool mute, AliRtcVideoTrack track) override;
    void publish(AliRtcOnResult onResult, void* userData) override;
    void setVideoProfile(AliRtcVideoProfile profile, AliRtcVideoTrack track) override;
    int muteLocalMic(bool mute, AliRtcMuteLocalAudioMode mode) override;
    void configLocalCameraPublish(bool enable) override;
    bool isLocalCameraPublishEnabled() override;
    void configLocalScreenPublish(bool enable) override;
    bool isLocalScreenPublishEnabled() override;
    void configLocalAudioPublish(bool enable) override;
    bool isLocalAudioPublishEnabled() override;
    int configLocalSimulcast(bool enable, AliRtcVideoTrack track) override;
    bool isLocalSimulcastEnabled() override;
    void getOnlineRemoteUsers(AliRtc::StringArray& users) override;
    bool isUserOnline(const AliRtc::String& uid) override;
    void getAudioCaptures(AliRtcDeviceList& list) override;
    AliRtc::String getCurrentAudioCapture() override;
    void setCurrentAudioCapture(const AliRtc::String& name) override;
    void getAudioRenderers(AliRtcDeviceList& list) override;
    AliRtc::String getCurrentAudioRenderer() override;
    void setCurrentAudioRenderer(const AliRtc::String& name) override;
    void getCameraList(AliRtcDeviceList& list) override;
    AliRtc::String getCurrentCamera() override;
    void setCurrentCamera(const AliRtc::String& name) override;
    void setLogLevel(AliRtcLogLevel level) override;
    bool isCameraOn() override;
    bool isInCall() override;
    bool isAutoPublish() override;
    bool isAudioOnly() override;
    int getUserInfo(const AliRtc::String& uid, AliRtc::Dictionary& info) override;
    int setRecordingVolume(int volume) override;
    int setPlayoutVolume(int volume) override;
    int setVolumeCallbackIntervalMs(int interval, int smooth, int reportVad) override;
    void setSubscribeAudioNumChannel(AliRtcAudioNumChannelType channels) override;
    void setSubscribeAudioSampleRate(AliRtcAudioSampleRate rate) override;
    void subscribeAudioData(AliRtcAudioSource source) override;
    void unsubscribeAudioData(AliRtcAudioSource source) override;
    int getScreenShareSourceInfo(AliRtcScreenShareType sourceType, AliRtcScreenSourceList& list) override;
    int getDesktopResolution(const AliRtc::String& a, const AliRtc::String& b, int& width,
                             int& height) override;
    int setScreenShareSource(const AliRtcScreenSource& source) override;
    AliRtcScreenSource getScreenShareSource() override;
    void registerVideoSampleObserver() override;
    void unRegisterVideoSampleObserver() override;
    void startLiveStreaming(const AliRtcAuthInfo& info, AliRtcLiveStreamingResultCallback onResult,
                            void* userData) override;
    int stopLiveStreaming() override;
    int setLiveStreamingViewConfig(AliVideoCanvas* canvas) override;
#ifdef ALIRTC_STANDIN_FURTHER_OPERATIONS
    int setBeautyEffect(bool enable, float whitening, float smoothness) override;
#endif
};

}  // namespace alirtcstandin
