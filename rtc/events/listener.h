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

    void onJoinChannelResult(int32_t result) override;
    void onLeaveChannelResult(int32_t result) override;
    void onPublishChangedNotify(int32_t result, bool isPublished) override;
    void onRemoteUserOnLineNotify(const AliRtc::String& uid) override;
    void onRemoteUserOffLineNotify(const AliRtc::String& uid) override;
    void onRemoteTrackAvailableNotify(const AliRtc::String& uid, int32_t audioTrack,
                                      int32_t videoTrack) override;
    void onSubscribeChangedNotify(const AliRtc::String& uid, int32_t audioTrack,
                                  int32_t videoTrack) override;
    void onNetworkQualityChanged(const AliRtc::String& uid, int32_t upQuality,
                                 int32_t downQuality) override;
    void onBye(int32_t code) override;
    void onOccurWarning(int32_t warn) override;
    void onOccurError(int32_t error) override;
    void onIgnoredNotify(int32_t a, int32_t b) override;
    void onExternalDeviceStateChange(const AliRtc::String& text, int32_t state) override;
    void onConnectionLost() override;
    void onTryToReconnect() override;
    void onConnectionRecovery() override;
    void onUpdateRoleNotify(int32_t oldRole, int32_t newRole) override;
    void onRTCStats(const RtcStatsRecord& stats) override;
    void onRTCLocalVideoStats(const LocalVideoStatsRecord& stats) override;
    void onRTCRemoteVideoStats(const RemoteVideoStatsRecord& stats) override;
    void onPerformanceLow() override;
    void onPermormanceRecovery() override;
    void onAudioSampleCallback(int32_t a, int32_t b) override;
    void onAudioVolumeCallback(int32_t sharedValue, const VolumeEntry* entries,
                               int32_t count) override;
    void onLastmileDetectResultWithQuality(int32_t quality) override;
    void onCaptureVideoSample(AliRtcVideoSource videoSource, AliRtcVideoDataSample* sample) override;
    void onRemoteVideoSample(const AliRtc::String& uid, AliRtcVideoSource videoSource,
                             AliRtcVideoDataSample* sample) override;
    void onMediaRecordEvent(int32_t event, const AliRtc::String& text) override;
    void onMediaExtensionMsgReceived(int32_t a, int32_t b, int32_t c) override;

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
