package callandtranscribe.call {
import mirelta.CallEvent;

/** A line of the event log for each notification about the call. */
public final class CallEventText {
    /** The notifications the call screen logs. */
    public static const LOGGED:Array = [
        CallEvent.JOIN_CHANNEL_RESULT, CallEvent.LEAVE_CHANNEL_RESULT, CallEvent.PUBLISH_CHANGED_NOTIFY,
        CallEvent.REMOTE_USER_ON_LINE_NOTIFY, CallEvent.REMOTE_USER_OFF_LINE_NOTIFY,
        CallEvent.REMOTE_TRACK_AVAILABLE_NOTIFY, CallEvent.SUBSCRIBE_CHANGED_NOTIFY, CallEvent.BYE,
        CallEvent.OCCUR_WARNING, CallEvent.OCCUR_ERROR, CallEvent.EXTERNAL_DEVICE_STATE_CHANGE,
        CallEvent.CONNECTION_LOST, CallEvent.TRY_TO_RECONNECT, CallEvent.CONNECTION_RECOVERY,
        CallEvent.UPDATE_ROLE_NOTIFY, CallEvent.PERFORMANCE_LOW, CallEvent.PERMORMANCE_RECOVERY,
        CallEvent.LASTMILE_DETECT_RESULT_WITH_QUALITY, CallEvent.MEDIA_RECORD_EVENT
    ];

    public static function describe(e:CallEvent):String {
        switch (e.type) {
            case CallEvent.JOIN_CHANNEL_RESULT:
                return e.result == 0 ? "joined the channel" : "could not join the channel (result " + e.result + ")";
            case CallEvent.LEAVE_CHANNEL_RESULT: return "left the channel (result " + e.result + ")";
            case CallEvent.PUBLISH_CHANGED_NOTIFY:
                return (e.published ? "publishing" : "not publishing") + " (result " + e.result + ")";
            case CallEvent.REMOTE_USER_ON_LINE_NOTIFY: return e.userId + " came online";
            case CallEvent.REMOTE_USER_OFF_LINE_NOTIFY: return e.userId + " went offline";
            case CallEvent.REMOTE_TRACK_AVAILABLE_NOTIFY:
                return e.userId + " offers audio track " + e.audioTrack + ", video track " + e.videoTrack;
            case CallEvent.SUBSCRIBE_CHANGED_NOTIFY:
                return "subscribed to " + e.userId + ": audio track " + e.audioTrack + ", video track " + e.videoTrack;
            case CallEvent.BYE: return "the engine ended the session (code " + e.byeCode + ")";
            case CallEvent.OCCUR_WARNING: return "engine warning " + e.warningCode;
            case CallEvent.OCCUR_ERROR: return "engine error " + e.errorCode;
            case CallEvent.EXTERNAL_DEVICE_STATE_CHANGE: return "device " + e.deviceText + ": state " + e.deviceState;
            case CallEvent.CONNECTION_LOST: return "connection lost";
            case CallEvent.TRY_TO_RECONNECT: return "reconnecting";
            case CallEvent.CONNECTION_RECOVERY: return "connection back";
            case CallEvent.UPDATE_ROLE_NOTIFY: return "role " + e.oldRole + " -> " + e.newRole;
            case CallEvent.PERFORMANCE_LOW: return "this machine cannot keep up";
            case CallEvent.PERMORMANCE_RECOVERY: return "performance back";
            case CallEvent.LASTMILE_DETECT_RESULT_WITH_QUALITY: return "last-mile quality " + e.quality;
            case CallEvent.MEDIA_RECORD_EVENT: return "recording event " + e.recordEvent + ": " + e.recordText;
        }
        return e.code;
    }

    /** The network report, for the status line. */
    public static function quality(e:CallEvent):String {
        return "network of " + (e.userId == "" ? "this machine" : e.userId) + ": up " + e.upQuality + ", down " + e.downQuality;
    }
}
}
