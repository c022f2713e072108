// The one listener through which the engine reports to the library. Each
// notification becomes one status event on `context`.
#pragma once

#include "core/engine.h"
#include "fre.h"
#include "video/frame_store.h"

#include <atomic>
#include <cstdint>
#include <string>

class ANEAliRtcEventListener final : public AliRtcEventListener {
public:
    ANEAliRtcEventListener();
    ~ANEAliRtcEventListener();

    // Set by sharedInstance before the engine exists; only read afterwards.
    FREContext context = nullptr;
    std::string localUserId;
    const std::string separator = "||";

    // Releases every stored frame (destroy, after the engine is gone).
    void clearFrameStore() noexcept;

    void onJoinChannelResult(int result) override;
    void onLeaveChannelResult(int result) override;
    void onPublishChangedNotify(int result, bool isPublished) override;
    void onRemoteUserOnLineNotify(const AliRtc::String& uid) override;
    void onRemoteUserOffLineNotify(const AliRtc::String& uid) override;
    void onRemoteTrackAvailableNotify(const AliRtc::String& uid, AliRtcAudioTrack audioTrack,
                                      AliRtcVideoTrack videoTrack) override;
    void onSubscribeChangedNotify(const AliRtc::String& uid, AliRtcAudioTrack audioTrack,
                                  AliRtcVideoTrack videoTrack) override;
    void onNetworkQualityChanged(const AliRtc::String& uid, AliRtcNetworkQuality upQuality,
                                 AliRtcNetworkQuality downQuality) override;
    void onBye(int code) override;
    void onOccurWarning(int warn) override;
    void onOccurError(int error) override;
    // Nothing to report: no event, no line.
    void onFirstRemoteVideoFrameDrawn(const AliRtc::String& uid, AliRtcVideoTrack videoTrack) override;
    void onExternalDeviceStateChange(const AliRtc::String& deviceName,
                                     AliRtcExternalDeviceState state) override;
    void onConnectionLost() override;
    void onTryToReconnect() override;
    void onConnectionRecovery() override;
    void onUpdateRoleNotify(const AliRtcClientRole oldRole, const AliRtcClientRole newRole) override;
    void onRTCStats(const AliRtcStats& stats) override;
    void onRTCLocalVideoStats(const AliRtcLocalVideoStats& stats) override;
    void onRTCRemoteVideoStats(const AliRtcRemoteVideoStats& stats) override;
    void onPerformanceLow() override;
    void onPermormanceRecovery() override;
    void onAudioSampleCallback(AliRtcAudioSource source, AliRtcAudioDataSample* sample) override;
#if MIRELTA_ENGINE_VOLUME_LIST
    void onAudioVolumeCallback(int sharedValue, const VolumeEntry* entries, int count) override;
#else
    void onAudioVolumeCallback(AliRtcAudioSource type, int volume, const AliRtc::String& uid,
                               int audiostate) override;
#endif
    void onLastmileDetectResultWithQuality(AliRtcNetworkQuality quality) override;
    void onCaptureVideoSample(AliRtcVideoSource videoSource, AliRtcVideoDataSample* sample) override;
    void onRemoteVideoSample(const AliRtc::String& uid, AliRtcVideoSource videoSource,
                             AliRtcVideoDataSample* sample) override;
    void onMediaRecordEvent(int event, const AliRtc::String& filePath) override;
#if MIRELTA_ENGINE_HAS_MEDIA_EXTENSION_MSG
    void onMediaExtensionMsgReceived(int a, int b, int c) override;
#endif

    // Frames kept per user and video kind until getVideoData takes them;
    // shared with the engine's threads under its own lock.
    mirelta::video::FrameStore frameStore;

private:
    // Keeps a copy of one frame and announces it ("video").
    void storeFrame(const char* operation, const std::string& key, int32_t videoKind,
                    const AliRtcVideoDataSample* sample);
    // Why the latest frame was refused (0: taken), so that a stream of
    // refused frames prints its line once, not once a frame.
    std::atomic<int> lastRefusal{0};
    void raise(const char* code, const std::string& payload) const;
};
