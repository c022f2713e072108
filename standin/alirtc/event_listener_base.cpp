// The listener base: every notification does nothing unless overridden.
#include "alirtc_sdk.h"

AliRtcEventListener::AliRtcEventListener() = default;
AliRtcEventListener::~AliRtcEventListener() = default;

void AliRtcEventListener::onJoinChannelResult(int32_t) {}
void AliRtcEventListener::onLeaveChannelResult(int32_t) {}
void AliRtcEventListener::onPublishChangedNotify(int32_t, bool) {}
void AliRtcEventListener::onRemoteUserOnLineNotify(const AliRtc::String&) {}
void AliRtcEventListener::onRemoteUserOffLineNotify(const AliRtc::String&) {}
void AliRtcEventListener::onRemoteTrackAvailableNotify(const AliRtc::String&, int32_t, int32_t) {}
void AliRtcEventListener::onSubscribeChangedNotify(const AliRtc::String&, int32_t, int32_t) {}
void AliRtcEventListener::onNetworkQualityChanged(const AliRtc::String&, int32_t, int32_t) {}
void AliRtcEventListener::onBye(int32_t) {}
void AliRtcEventListener::onOccurWarning(int32_t) {}
void AliRtcEventListener::onOccurError(int32_t) {}
void AliRtcEventListener::onIgnoredNotify(int32_t, int32_t) {}
void AliRtcEventListener::onExternalDeviceStateChange(const AliRtc::String&, int32_t) {}
void AliRtcEventListener::onFirstPacketSent(AliRtcAudioTrack, AliRtcVideoTrack) {}
void AliRtcEventListener::onFirstPacketReceived(AliRtcAudioTrack, AliRtcVideoTrack) {}
void AliRtcEventListener::onConnectionLost() {}
void AliRtcEventListener::onTryToReconnect() {}
void AliRtcEventListener::onConnectionRecovery() {}
void AliRtcEventListener::onUpdateRoleNotify(int32_t, int32_t) {}
void AliRtcEventListener::onRTCStats(const RtcStatsRecord&) {}
void AliRtcEventListener::onRTCLocalVideoStats(const LocalVideoStatsRecord&) {}
void AliRtcEventListener::onRTCRemoteVideoStats(const RemoteVideoStatsRecord&) {}
void AliRtcEventListener::onRTCRemoteAudioStats(const tagAliRtcRemoteAudioStats&) {}
void AliRtcEventListener::onPerformanceLow() {}
void AliRtcEventListener::onPermormanceRecovery() {}
void AliRtcEventListener::onAudioSampleCallback(int32_t, int32_t) {}
void AliRtcEventListener::onAudioVolumeCallback(int32_t, const VolumeEntry*, int32_t) {}
void AliRtcEventListener::onLastmileDetectResultWithQuality(int32_t) {}
void AliRtcEventListener::onCaptureVideoSample(AliRtcVideoSource, AliRtcVideoDataSample*) {}
void AliRtcEventListener::onRemoteVideoSample(const AliRtc::String&, AliRtcVideoSource, AliRtcVideoDataSample*) {}
void AliRtcEventListener::onMediaRecordEvent(int32_t, const AliRtc::String&) {}
void AliRtcEventListener::onAudioDeviceRecordLevel(int32_t) {}
void AliRtcEventListener::onAudioDevicePlayoutLevel(int32_t) {}
void AliRtcEventListener::onAudioDevicePlayoutEnd() {}
void AliRtcEventListener::onMediaExtensionMsgReceived(int32_t, int32_t, int32_t) {}
void AliRtcEventListener::onConnectionStatusChange(AliRtcConnectionStatus,
                                                   AliRtcConnectionStatusChangeReason) {}
