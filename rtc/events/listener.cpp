// The listener's plain notifications: a diagnostic line where it has one,
// then one status event. Statistics and frames live in their own files.
#include "events/listener.h"

#include "core/extension.h"
#include "events/payload.h"
#include "glue/status_event.h"

namespace {

// Level text for the events that have no fields to report. It is passed to raise as it stands,
// without a Payload, so the receiver gets the bare word and no separator.
const std::string kNoData = "event";

}  // namespace

ANEAliRtcEventListener::ANEAliRtcEventListener() = default;
ANEAliRtcEventListener::~ANEAliRtcEventListener() = default;

void ANEAliRtcEventListener::clearFrameStore() noexcept { frameStore.clear(); }

// Each event raised in this file leaves through here, on the context that must have been set
// before the engine can call. Callers pass text() of a temporary Payload; that reference stays
// valid because the temporary lives until the end of the calling statement.
void ANEAliRtcEventListener::raise(const char* code, const std::string& payload) const {
    fre::raiseStatusEvent(context, code, payload);
}

// The pattern most notifications here follow: the diagnostic line first, then the event, whose
// code is the method's name without "on". A single field needs no separator, so a result of -1
// arrives as "-1".
void ANEAliRtcEventListener::onJoinChannelResult(int result) {
    guardedEntry("onJoinChannelResult", [&] {
        printLine("\n onJoinChannelResult-%i\n", result);
        raise("JoinChannelResult", Payload(separator).addInt(result).text());
    });
}

void ANEAliRtcEventListener::onLeaveChannelResult(int result) {
    guardedEntry("onLeaveChannelResult", [&] {
        printLine("\n onLeaveChannelResult-%i", result);
        raise("LeaveChannelResult", Payload(separator).addInt(result).text());
    });
}

void ANEAliRtcEventListener::onPublishChangedNotify(int result, bool isPublished) {
    guardedEntry("onPublishChangedNotify", [&] {
        printLine("\n onPublishChangedNotify-%i", result);
        // The result leads and the flag follows as 1 or 0: result 0 with isPublished true gives
        // "0||1".
        raise("PublishChangedNotify", Payload(separator).addInt(result).addBool(isPublished).text());
    });
}

void ANEAliRtcEventListener::onRemoteUserOnLineNotify(const AliRtc::String& uid) {
    guardedEntry("onRemoteUserOnLineNotify", [&] {
        // Converted once for both uses below. engineText turns a null text into an empty string,
        // so the %s is never handed a null pointer.
        const std::string user = engineText(uid);
        printLine("\n onRemoteUserOnLineNotify-%s", user.c_str());
        raise("RemoteUserOnLineNotify", Payload(separator).addText(user).text());
    });
}

void ANEAliRtcEventListener::onRemoteUserOffLineNotify(const AliRtc::String& uid) {
    guardedEntry("onRemoteUserOffLineNotify", [&] {
        // This text is also the key for dropUser. onRemoteVideoSample stores frames under
        // engineText(uid) too, so both must convert the uid in the same way or the user's frames
        // would stay in the store.
        const std::string user = engineText(uid);
        printLine("\n onRemoteUserOffLineNotify-%s", user.c_str());
        // Gone before ActionScript hears of it, so no stale frame is fetched.
        frameStore.dropUser(user);
        raise("RemoteUserOffLineNotify", Payload(separator).addText(user).text());
    });
}

void ANEAliRtcEventListener::onRemoteTrackAvailableNotify(const AliRtc::String& uid,
                                                          AliRtcAudioTrack audioTrack,
                                                          AliRtcVideoTrack videoTrack) {
    guardedEntry("onRemoteTrackAvailableNotify", [&] {
        const std::string user = engineText(uid);
        printLine("\n onRemoteTrackAvailableNotify-%s", user.c_str());
        // Tracks go out as their numeric values, audio before video: user "42" with audio 1 and
        // video 3 gives "42||1||3". A value the SDK does not name still passes through as its
        // number.
        raise("RemoteTrackAvailableNotify",
              Payload(separator).addText(user).addEnum(audioTrack).addEnum(videoTrack).text());
    });
}

void ANEAliRtcEventListener::onSubscribeChangedNotify(const AliRtc::String& uid, AliRtcAudioTrack audioTrack,
                                                      AliRtcVideoTrack videoTrack) {
    guardedEntry("onSubscribeChangedNotify", [&] {
        const std::string user = engineText(uid);
        printLine("\n onSubscribeChangedNotify-%s", user.c_str());
        // Same field order as RemoteTrackAvailableNotify; only the event code tells the two apart.
        raise("SubscribeChangedNotify",
              Payload(separator).addText(user).addEnum(audioTrack).addEnum(videoTrack).text());
    });
}

void ANEAliRtcEventListener::onNetworkQualityChanged(const AliRtc::String& uid,
                                                     AliRtcNetworkQuality upQuality,
                                                     AliRtcNetworkQuality downQuality) {
    guardedEntry("onNetworkQualityChanged", [&] {
        // No diagnostic line here, so the uid is not needed as a std::string first: the addText
        // overload for engine texts converts it. Up quality comes before down quality.
        raise("NetworkQualityChanged",
              Payload(separator).addText(uid).addEnum(upQuality).addEnum(downQuality).text());
    });
}

void ANEAliRtcEventListener::onBye(int code) {
    guardedEntry("onBye", [&] {
        printLine("\n onBye-%i", code);
        raise("Bye", Payload(separator).addInt(code).text());
    });
}

void ANEAliRtcEventListener::onOccurWarning(int warn) {
    guardedEntry("onOccurWarning", [&] {
        printLine("\n onOccurWarning-%i", warn);
        raise("OccurWarning", Payload(separator).addInt(warn).text());
    });
}

void ANEAliRtcEventListener::onOccurError(int error) {
    guardedEntry("onOccurError", [&] {
        printLine("\n onOccurError-%i", error);
        raise("OccurError", Payload(separator).addInt(error).text());
    });
}

void ANEAliRtcEventListener::onFirstRemoteVideoFrameDrawn(const AliRtc::String&, AliRtcVideoTrack) {}

void ANEAliRtcEventListener::onExternalDeviceStateChange(const AliRtc::String& deviceName,
                                                         AliRtcExternalDeviceState state) {
    guardedEntry("onExternalDeviceStateChange", [&] {
        // Also raised without a line. A null device name becomes an empty first field, and the
        // state still follows it as the second.
        raise("ExternalDeviceStateChange", Payload(separator).addText(deviceName).addEnum(state).text());
    });
}

void ANEAliRtcEventListener::onConnectionLost() {
    guardedEntry("onConnectionLost", [&] {
        printLine("\n onConnectionLost");
        // Nothing comes with this notification, so the level is the fixed text and the event code
        // alone carries the meaning.
        raise("ConnectionLost", kNoData);
    });
}

void ANEAliRtcEventListener::onTryToReconnect() {
    guardedEntry("onTryToReconnect", [&] {
        printLine("\n onTryToReconnect");
        raise("TryToReconnect", kNoData);
    });
}

void ANEAliRtcEventListener::onConnectionRecovery() {
    guardedEntry("onConnectionRecovery", [&] {
        printLine("\n onConnectionRecovery");
        raise("ConnectionRecovery", kNoData);
    });
}

void ANEAliRtcEventListener::onUpdateRoleNotify(const AliRtcClientRole oldRole,
                                                const AliRtcClientRole newRole) {
    guardedEntry("onUpdateRoleNotify", [&] {
        // The casts give each %i the int it expects, whatever the enum's own type is.
        printLine("\n onUpdateRoleNotify  oldRole:%i    newRole:%i", static_cast<int>(oldRole),
                  static_cast<int>(newRole));
        // Old role first, then new: a change from 1 to 2 reads "1||2". Swapping the two would
        // reverse the change for the receiver without any error.
        raise("UpdateRoleNotify", Payload(separator).addEnum(oldRole).addEnum(newRole).text());
    });
}

void ANEAliRtcEventListener::onPerformanceLow() {
    guardedEntry("onPerformanceLow", [&] {
        printLine("\n onPerformanceLow");
        raise("PerformanceLow", kNoData);
    });
}

// The name has to match the base class's virtual letter for letter, or override stops compiling.
// The event code below uses the same spelling, and a receiver that compares codes depends on it.
void ANEAliRtcEventListener::onPermormanceRecovery() {
    guardedEntry("onPermormanceRecovery", [&] {
        printLine("\n onPermormanceRecovery");
        raise("PermormanceRecovery", kNoData);
    });
}

// Prints a line but raises no event. The parameters are unnamed because neither the source nor the
// sample is read.
void ANEAliRtcEventListener::onAudioSampleCallback(AliRtcAudioSource, AliRtcAudioDataSample*) {
    guardedEntry("onAudioSampleCallback", [&] { printLine("\n onAudioSampleCallback"); });
}

void ANEAliRtcEventListener::onLastmileDetectResultWithQuality(AliRtcNetworkQuality quality) {
    guardedEntry("onLastmileDetectResultWithQuality", [&] {
        printLine("\n onLastmileDetectResultWithQuality");
        // The quality travels only in the event; the line above records just that the call came.
        raise("LastmileDetectResultWithQuality", Payload(separator).addEnum(quality).text());
    });
}

void ANEAliRtcEventListener::onMediaRecordEvent(int event, const AliRtc::String& filePath) {
    guardedEntry("onMediaRecordEvent", [&] {
        printLine("\n onMediaRecordEvent");
        // The event number comes first and the path second, so event 3 for "a.aac" gives
        // "3||a.aac". Neither value is printed.
        raise("MediaRecordEvent", Payload(separator).addInt(event).addText(filePath).text());
    });
}

#if MIRELTA_ENGINE_HAS_MEDIA_EXTENSION_MSG
// Built under the same condition as its declaration in the class; the two must change together.
// The three values are ignored and no event is raised.
void ANEAliRtcEventListener::onMediaExtensionMsgReceived(int, int, int) {
    guardedEntry("onMediaExtensionMsgReceived", [&] { printLine("\n onMediaExtensionMsgReceived"); });
}
#endif
