package mirelta {
import flash.events.Event;

/**
 * The engine's notifications about the call: channel, publishing, remote
 * users, connection, role, quality, errors and media recording. The type is
 * the status code; each code fills the fields its documentation names, the
 * others keep their defaults (0, false, "").
 */
public class CallEvent extends MireltaEvent {
    /** The outcome of <code>joinChannel</code>: <code>result</code> (0: joined). */
    public static const JOIN_CHANNEL_RESULT:String = "JoinChannelResult";
    /** The outcome of <code>leaveChannel</code>: <code>result</code>. */
    public static const LEAVE_CHANNEL_RESULT:String = "LeaveChannelResult";
    /** Publishing changed: <code>result</code>, <code>published</code>. */
    public static const PUBLISH_CHANGED_NOTIFY:String = "PublishChangedNotify";
    /** A remote user came online: <code>userId</code>. */
    public static const REMOTE_USER_ON_LINE_NOTIFY:String = "RemoteUserOnLineNotify";
    /** A remote user went offline, its kept frames dropped: <code>userId</code>. */
    public static const REMOTE_USER_OFF_LINE_NOTIFY:String = "RemoteUserOffLineNotify";
    /** A remote user's tracks changed: <code>userId</code>, <code>audioTrack</code>, <code>videoTrack</code>. */
    public static const REMOTE_TRACK_AVAILABLE_NOTIFY:String = "RemoteTrackAvailableNotify";
    /** A subscription changed: <code>userId</code>, <code>audioTrack</code>, <code>videoTrack</code>. */
    public static const SUBSCRIBE_CHANGED_NOTIFY:String = "SubscribeChangedNotify";
    /** Network quality: <code>userId</code>, <code>upQuality</code>, <code>downQuality</code>. */
    public static const NETWORK_QUALITY_CHANGED:String = "NetworkQualityChanged";
    /** The engine ends the session: <code>byeCode</code>. */
    public static const BYE:String = "Bye";
    /** An engine warning: <code>warningCode</code>. */
    public static const OCCUR_WARNING:String = "OccurWarning";
    /** An engine error: <code>errorCode</code>. */
    public static const OCCUR_ERROR:String = "OccurError";
    /** An external device changed: <code>deviceText</code>, <code>deviceState</code>. */
    public static const EXTERNAL_DEVICE_STATE_CHANGE:String = "ExternalDeviceStateChange";
    /** The connection was lost (no fields). */
    public static const CONNECTION_LOST:String = "ConnectionLost";
    /** The engine reconnects (no fields). */
    public static const TRY_TO_RECONNECT:String = "TryToReconnect";
    /** The connection is back (no fields). */
    public static const CONNECTION_RECOVERY:String = "ConnectionRecovery";
    /** The client role changed: <code>oldRole</code>, <code>newRole</code>. */
    public static const UPDATE_ROLE_NOTIFY:String = "UpdateRoleNotify";
    /** The machine cannot keep up (no fields). */
    public static const PERFORMANCE_LOW:String = "PerformanceLow";
    /** Performance is back (no fields); the code is spelled so by the extension. */
    public static const PERMORMANCE_RECOVERY:String = "PermormanceRecovery";
    /** Last-mile quality: <code>quality</code>. */
    public static const LASTMILE_DETECT_RESULT_WITH_QUALITY:String = "LastmileDetectResultWithQuality";
    /** Media recording: <code>recordEvent</code>, <code>recordText</code>. */
    public static const MEDIA_RECORD_EVENT:String = "MediaRecordEvent";

    /** @private Each field's kind, and the fields each code's level carries. */
    internal static const FIELDS:EventFields = new EventFields({
        result: "i", published: "b", userId: "s", audioTrack: "i", videoTrack: "i",
        upQuality: "i", downQuality: "i", byeCode: "i", warningCode: "i", errorCode: "i",
        deviceText: "s", deviceState: "i", oldRole: "i", newRole: "i", quality: "i",
        recordEvent: "i", recordText: "s"
    }, {
        "JoinChannelResult": ["result"],
        "LeaveChannelResult": ["result"],
        "PublishChangedNotify": ["result", "published"],
        "RemoteUserOnLineNotify": ["userId"],
        "RemoteUserOffLineNotify": ["userId"],
        "RemoteTrackAvailableNotify": ["userId", "audioTrack", "videoTrack"],
        "SubscribeChangedNotify": ["userId", "audioTrack", "videoTrack"],
        "NetworkQualityChanged": ["userId", "upQuality", "downQuality"],
        "Bye": ["byeCode"],
        "OccurWarning": ["warningCode"],
        "OccurError": ["errorCode"],
        "ExternalDeviceStateChange": ["deviceText", "deviceState"],
        "ConnectionLost": [],
        "TryToReconnect": [],
        "ConnectionRecovery": [],
        "UpdateRoleNotify": ["oldRole", "newRole"],
        "PerformanceLow": [],
        "PermormanceRecovery": [],
        "LastmileDetectResultWithQuality": ["quality"],
        "MediaRecordEvent": ["recordEvent", "recordText"]
    });

    /**
     * @param type one of the constants of this class.
     * @param level the level as the extension raised it; fields that are
     * missing or do not read keep their defaults.
     */
    public function CallEvent(type:String, level:String = "") {
        super(type, type, level);
        readFields(FIELDS, type);
    }

    /** JoinChannelResult, LeaveChannelResult, PublishChangedNotify: the engine's result code. */
    public function get result():int { return field("result"); }
    /** PublishChangedNotify: whether the local streams are published. */
    public function get published():Boolean { return field("published"); }
    /** The remote user's id (RemoteUserOnLineNotify, RemoteUserOffLineNotify, RemoteTrackAvailableNotify, SubscribeChangedNotify, NetworkQualityChanged). */
    public function get userId():String { return field("userId"); }
    /** RemoteTrackAvailableNotify, SubscribeChangedNotify: the audio track value. */
    public function get audioTrack():int { return field("audioTrack"); }
    /** RemoteTrackAvailableNotify, SubscribeChangedNotify: the video track value. */
    public function get videoTrack():int { return field("videoTrack"); }
    /** NetworkQualityChanged: the upstream quality. */
    public function get upQuality():int { return field("upQuality"); }
    /** NetworkQualityChanged: the downstream quality. */
    public function get downQuality():int { return field("downQuality"); }
    /** Bye: the engine's code. */
    public function get byeCode():int { return field("byeCode"); }
    /** OccurWarning: the warning code. */
    public function get warningCode():int { return field("warningCode"); }
    /** OccurError: the error code. */
    public function get errorCode():int { return field("errorCode"); }
    /** ExternalDeviceStateChange: the device text. */
    public function get deviceText():String { return field("deviceText"); }
    /** ExternalDeviceStateChange: the device state. */
    public function get deviceState():int { return field("deviceState"); }
    /** UpdateRoleNotify: the role before. */
    public function get oldRole():int { return field("oldRole"); }
    /** UpdateRoleNotify: the role now. */
    public function get newRole():int { return field("newRole"); }
    /** LastmileDetectResultWithQuality: the quality. */
    public function get quality():int { return field("quality"); }
    /** MediaRecordEvent: the event code. */
    public function get recordEvent():int { return field("recordEvent"); }
    /** MediaRecordEvent: the text. */
    public function get recordText():String { return field("recordText"); }

    /** @private */
    override public function clone():flash.events.Event { return new CallEvent(type, level); }
}
}
