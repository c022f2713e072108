// The listener base: every notification does nothing unless overridden.
#include "alirtc_sdk.h"

// Defined here and not in the header, so listeners built in other modules call the library's
// constructor.
AliRtcEventListener::AliRtcEventListener() = default;

// None of these operations is pure, so a listener overrides just those it wants. Each still needs
// a body, even an empty one, because the class's virtual table refers to it and linking would fail
// without it. Where the Itanium C++ ABI is used, this first non-inline virtual also places the
// table in this file's object code.
void AliRtcEventListener::onJoinChannelResult(int) {}
void AliRtcEventListener::onLeaveChannelResult(int) {}
void AliRtcEventListener::onPublishChangedNotify(int, bool) {}
void AliRtcEventListener::onRemoteUserOnLineNotify(const AliRtc::String&) {}
void AliRtcEventListener::onRemoteUserOffLineNotify(const AliRtc::String&) {}
void AliRtcEventListener::onRemoteTrackAvailableNotify(const AliRtc::String&, AliRtcAudioTrack,
                                                       AliRtcVideoTrack) {}
void AliRtcEventListener::onSubscribeChangedNotify(const AliRtc::String&, AliRtcAudioTrack,
                                                   AliRtcVideoTrack) {}
// Both qualities have the same type, so swapping them in an override still compiles: the uplink
// comes first, then the downlink.
void AliRtcEventListener::onNetworkQualityChanged(const AliRtc::String&, AliRtcNetworkQuality,
                                                  AliRtcNetworkQuality) {}
void AliRtcEventListener::onBye(int) {}
void AliRtcEventListener::onOccurWarning(int) {}
void AliRtcEventListener::onOccurError(int) {}
void AliRtcEventListener::onFirstRemoteVideoFrameDrawn(const AliRtc::String&, AliRtcVideoTrack) {}
void AliRtcEventListener::onExternalDeviceStateChange(const AliRtc::String&, AliRtcExternalDeviceState) {}
void AliRtcEventListener::onFirstPacketSent(AliRtcAudioTrack, AliRtcVideoTrack) {}
void AliRtcEventListener::onFirstPacketReceived(AliRtcAudioTrack, AliRtcVideoTrack) {}
void AliRtcEventListener::onConnectionLost() {}
void AliRtcEventListener::onTryToReconnect() {}
void AliRtcEventListener::onConnectionRecovery() {}
void AliRtcEventListener::onVideoRenderData(const AliRtc::String&, AliRtcVideoTrack, unsigned char*,
                                            unsigned int, unsigned int, bool) {}
// const on a parameter passed by value is not part of the signature; an override may leave it out
// and still match.
void AliRtcEventListener::onUpdateRoleNotify(const AliRtcClientRole, const AliRtcClientRole) {}
void AliRtcEventListener::onRTCStats(const AliRtcStats&) {}
void AliRtcEventListener::onRTCLocalVideoStats(const AliRtcLocalVideoStats&) {}
void AliRtcEventListener::onRTCRemoteVideoStats(const AliRtcRemoteVideoStats&) {}
void AliRtcEventListener::onPerformanceLow() {}
// The spelling is part of the interface. An override under a corrected name would be a new
// function that the engine does not call, which the override keyword turns into a compile error.
void AliRtcEventListener::onPermormanceRecovery() {}
void AliRtcEventListener::onAudioSampleCallback(AliRtcAudioSource, AliRtcAudioDataSample*) {}
#ifdef ALIRTC_STANDIN_FURTHER_OPERATIONS
// The two forms take different parameters, so an override written for one does not override the
// other. The condition has to match the one in the header, which declares only one of them at a
// time.
void AliRtcEventListener::onAudioVolumeCallback(int, const VolumeEntry*, int) {}
#else
void AliRtcEventListener::onAudioVolumeCallback(AliRtcAudioSource, int, const AliRtc::String&, int) {}
#endif
void AliRtcEventListener::onLastmileDetectResultWithQuality(AliRtcNetworkQuality) {}
void AliRtcEventListener::onCaptureVideoSample(AliRtcVideoSource, AliRtcVideoDataSample*) {}
void AliRtcEventListener::onRemoteVideoSample(const AliRtc::String&, AliRtcVideoSource,
                                              AliRtcVideoDataSample*) {}
void AliRtcEventListener::onMediaRecordEvent(int, const AliRtc::String&) {}
#ifdef ALIRTC_STANDIN_FURTHER_OPERATIONS
// These are declared only under the same macro; without the condition, the definitions would name
// members the class does not have and fail to compile.
void AliRtcEventListener::onRTCRemoteAudioStats(const tagAliRtcRemoteAudioStats&) {}
void AliRtcEventListener::onAudioDeviceRecordLevel(int) {}
void AliRtcEventListener::onAudioDevicePlayoutLevel(int) {}
void AliRtcEventListener::onAudioDevicePlayoutEnd() {}
void AliRtcEventListener::onMediaExtensionMsgReceived(int, int, int) {}
void AliRtcEventListener::onConnectionStatusChange(AliRtcConnectionStatus,
                                                   AliRtcConnectionStatusChangeReason) {}
#endif
