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

    /** @private The layout of each code's level. */
    internal static const LAYOUTS:Object = {
        "JoinChannelResult": ["i", "result"],
        "LeaveChannelResult": ["i", "result"],
        "PublishChangedNotify": ["ib", "result", "published"],
        "RemoteUserOnLineNotify": ["s", "userId"],
        "RemoteUserOffLineNotify": ["s", "userId"],
        "RemoteTrackAvailableNotify": ["sii", "userId", "audioTrack", "videoTrack"],
        "SubscribeChangedNotify": ["sii", "userId", "audioTrack", "videoTrack"],
        "NetworkQualityChanged": ["sii", "userId", "upQuality", "downQuality"],
        "Bye": ["i", "byeCode"],
        "OccurWarning": ["i", "warningCode"],
        "OccurError": ["i", "errorCode"],
        "ExternalDeviceStateChange": ["si", "deviceText", "deviceState"],
        "ConnectionLost": [""],
        "TryToReconnect": [""],
        "ConnectionRecovery": [""],
        "UpdateRoleNotify": ["ii", "oldRole", "newRole"],
        "PerformanceLow": [""],
        "PermormanceRecovery": [""],
        "LastmileDetectResultWithQuality": ["i", "quality"],
        "MediaRecordEvent": ["is", "recordEvent", "recordText"]
    };

    /**
     * @param type one of the constants of this class.
     * @param level the level as the extension raised it; fields that are
     * missing or do not read keep their defaults.
     */
    public function CallEvent(type:String, level:String = "") {
        super(type, type, level);
        readFields(LAYOUTS[type] as Array);
    }

    /** JoinChannelResult, LeaveChannelResult, PublishChangedNotify: the engine's result code. */
    public function get result():int { return field("result", "i"); }
    /** PublishChangedNotify: whether the local streams are published. */
    public function get published():Boolean { return field("published", "b"); }
    /** The remote user's id (RemoteUserOnLineNotify, RemoteUserOffLineNotify, RemoteTrackAvailableNotify, SubscribeChangedNotify, NetworkQualityChanged). */
    public function get userId():String { return field("userId", "s"); }
    /** RemoteTrackAvailableNotify, SubscribeChangedNotify: the audio track value. */
    public function get audioTrack():int { return field("audioTrack", "i"); }
    /** RemoteTrackAvailableNotify, SubscribeChangedNotify: the video track value. */
    public function get videoTrack():int { return field("videoTrack", "i"); }
    /** NetworkQualityChanged: the upstream quality. */
    public function get upQuality():int { return field("upQuality", "i"); }
    /** NetworkQualityChanged: the downstream quality. */
    public function get downQuality():int { return field("downQuality", "i"); }
    /** Bye: the engine's code. */
    public function get byeCode():int { return field("byeCode", "i"); }
    /** OccurWarning: the warning code. */
    public function get warningCode():int { return field("warningCode", "i"); }
    /** OccurError: the error code. */
    public function get errorCode():int { return field("errorCode", "i"); }
    /** ExternalDeviceStateChange: the device text. */
    public function get deviceText():String { return field("deviceText", "s"); }
    /** ExternalDeviceStateChange: the device state. */
    public function get deviceState():int { return field("deviceState", "i"); }
    /** UpdateRoleNotify: the role before. */
    public function get oldRole():int { return field("oldRole", "i"); }
    /** UpdateRoleNotify: the role now. */
    public function get newRole():int { return field("newRole", "i"); }
    /** LastmileDetectResultWithQuality: the quality. */
    public function get quality():int { return field("quality", "i"); }
    /** MediaRecordEvent: the event code. */
    public function get recordEvent():int { return field("recordEvent", "i"); }
    /** MediaRecordEvent: the text. */
    public function get recordText():String { return field("recordText", "s"); }

    /** @private */
    override public function clone():flash.events.Event { return new CallEvent(type, level); }
}
}
