package mirelta {
import flash.errors.IllegalOperationError;
import flash.events.EventDispatcher;
import flash.events.StatusEvent;
import flash.external.ExtensionContext;
import flash.utils.ByteArray;

/** @eventType mirelta.CallEvent.JOIN_CHANNEL_RESULT */
[Event(name="JoinChannelResult", type="mirelta.CallEvent")]
/** @eventType mirelta.CallEvent.LEAVE_CHANNEL_RESULT */
[Event(name="LeaveChannelResult", type="mirelta.CallEvent")]
/** @eventType mirelta.CallEvent.PUBLISH_CHANGED_NOTIFY */
[Event(name="PublishChangedNotify", type="mirelta.CallEvent")]
/** @eventType mirelta.CallEvent.REMOTE_USER_ON_LINE_NOTIFY */
[Event(name="RemoteUserOnLineNotify", type="mirelta.CallEvent")]
/** @eventType mirelta.CallEvent.REMOTE_USER_OFF_LINE_NOTIFY */
[Event(name="RemoteUserOffLineNotify", type="mirelta.CallEvent")]
/** @eventType mirelta.CallEvent.REMOTE_TRACK_AVAILABLE_NOTIFY */
[Event(name="RemoteTrackAvailableNotify", type="mirelta.CallEvent")]
/** @eventType mirelta.CallEvent.SUBSCRIBE_CHANGED_NOTIFY */
[Event(name="SubscribeChangedNotify", type="mirelta.CallEvent")]
/** @eventType mirelta.CallEvent.NETWORK_QUALITY_CHANGED */
[Event(name="NetworkQualityChanged", type="mirelta.CallEvent")]
/** @eventType mirelta.CallEvent.BYE */
[Event(name="Bye", type="mirelta.CallEvent")]
/** @eventType mirelta.CallEvent.OCCUR_WARNING */
[Event(name="OccurWarning", type="mirelta.CallEvent")]
/** @eventType mirelta.CallEvent.OCCUR_ERROR */
[Event(name="OccurError", type="mirelta.CallEvent")]
/** @eventType mirelta.CallEvent.EXTERNAL_DEVICE_STATE_CHANGE */
[Event(name="ExternalDeviceStateChange", type="mirelta.CallEvent")]
/** @eventType mirelta.CallEvent.CONNECTION_LOST */
[Event(name="ConnectionLost", type="mirelta.CallEvent")]
/** @eventType mirelta.CallEvent.TRY_TO_RECONNECT */
[Event(name="TryToReconnect", type="mirelta.CallEvent")]
/** @eventType mirelta.CallEvent.CONNECTION_RECOVERY */
[Event(name="ConnectionRecovery", type="mirelta.CallEvent")]
/** @eventType mirelta.CallEvent.UPDATE_ROLE_NOTIFY */
[Event(name="UpdateRoleNotify", type="mirelta.CallEvent")]
/** @eventType mirelta.StatsEvent.RTC_STATS */
[Event(name="RTCStats", type="mirelta.StatsEvent")]
/** @eventType mirelta.StatsEvent.LOCAL_VIDEO_STATS */
[Event(name="RTCLocalVideoStats", type="mirelta.StatsEvent")]
/** @eventType mirelta.StatsEvent.REMOTE_VIDEO_STATS */
[Event(name="RTCRemoteVideoStats", type="mirelta.StatsEvent")]
/** @eventType mirelta.CallEvent.PERFORMANCE_LOW */
[Event(name="PerformanceLow", type="mirelta.CallEvent")]
/** @eventType mirelta.CallEvent.PERMORMANCE_RECOVERY */
[Event(name="PermormanceRecovery", type="mirelta.CallEvent")]
/** @eventType mirelta.VolumeEvent.AUDIO_VOLUME_CALLBACK */
[Event(name="AudioVolumeCallback", type="mirelta.VolumeEvent")]
/** @eventType mirelta.CallEvent.LASTMILE_DETECT_RESULT_WITH_QUALITY */
[Event(name="LastmileDetectResultWithQuality", type="mirelta.CallEvent")]
/** @eventType mirelta.VideoEvent.VIDEO */
[Event(name="video", type="mirelta.VideoEvent")]
/** @eventType mirelta.CallEvent.MEDIA_RECORD_EVENT */
[Event(name="MediaRecordEvent", type="mirelta.CallEvent")]
/** @eventType mirelta.MireltaEvent.UNKNOWN_STATUS */
[Event(name="unknownStatus", type="mirelta.MireltaEvent")]

/**
 * Real-time audio and video calls: the <code>Mirelta</code> native
 * extension, one method per native function, its status events as typed
 * events (<code>CallEvent</code>, <code>StatsEvent</code>,
 * <code>VolumeEvent</code>, <code>VideoEvent</code>; a code this library
 * does not know as <code>MireltaEvent.UNKNOWN_STATUS</code>).
 *
 * <p>Functions that need an engine answer as documented per method before
 * <code>sharedInstance</code> and after <code>destroy</code>. After
 * <code>dispose()</code> every method throws an
 * <code>IllegalOperationError</code>.</p>
 *
 * <p>The extension has one context per process, and every instance shares
 * it: each live instance receives every event, and all of them drive the
 * one engine and its frame store. The engine is destroyed and the context
 * given back when the last live instance is disposed.</p>
 */
public class Mirelta extends EventDispatcher {
    /** The extension id, as in the extension descriptor. */
    public static const EXTENSION_ID:String = "Mirelta";

    private var context:ExtensionContext;
    private var frames:VideoFrames;

    /**
     * Takes the extension's context, shared with every other live instance.
     * @throws flash.errors.IllegalOperationError when the extension is not
     * available on this platform (see <code>isSupported</code>).
     */
    public function Mirelta() {
        context = SharedContext.hold(EXTENSION_ID);
        if (context == null) throw new IllegalOperationError("Mirelta: the native extension is not available on this platform");
        context.addEventListener(StatusEvent.STATUS, onStatus);
        frames = new VideoFrames(this);
    }

    /**
     * Whether the extension is available on this platform. A context made
     * to find out is kept for the next instance; a live instance is left
     * undisturbed.
     */
    public static function get isSupported():Boolean {
        return SharedContext.available(EXTENSION_ID);
    }

    /** The frame helper that fetches and draws the announced frames. */
    public function get videoFrames():VideoFrames {
        if (context == null) throw new IllegalOperationError(DISPOSED);
        return frames;
    }

    /** Whether <code>dispose()</code> was called. */
    public function get disposed():Boolean { return context == null; }

    /**
     * Lets go of the extension context. The last live instance destroys the
     * engine first and gives the context back; while others live, the
     * engine stays theirs. Afterwards every method throws an
     * <code>IllegalOperationError</code>; calling <code>dispose()</code>
     * again does nothing.
     */
    public function dispose():void {
        if (context == null) return;
        var last:ExtensionContext = context;
        if (SharedContext.holderCount(EXTENSION_ID) == 1) {
            try {
                last.call("destroy");
            } catch (e:Error) {
                // A context the runtime already gave up holds no engine.
            }
        }
        last.removeEventListener(StatusEvent.STATUS, onStatus);
        context = null;
        frames.forget();
        SharedContext.release(EXTENSION_ID);
    }

    /** Switches the extension's diagnostic lines on or off and sets the SDK's H5 compatible mode; works without an engine. */
    public function initRTCSdk(debug:Boolean, h5CompatibleMode:Boolean):Boolean {
        return asBoolean(live.call("initRTCSdk", debug, h5CompatibleMode));
    }

    /** The SDK's H5 compatible mode; works without an engine. */
    public function getH5CompatibleMode():Boolean {
        return asBoolean(live.call("getH5CompatibleMode"));
    }

    /** Makes the engine for the local user <code>localUserId</code> (the id its own frames and volume entries carry). False when the SDK could not make one. */
    public function sharedInstance(localUserId:String):Boolean {
        return asBoolean(live.call("sharedInstance", localUserId));
    }

    /** Destroys the engine; the kept video frames are gone, and the frame helper lets go of its bitmaps. May be called at any time. */
    public function destroy():Boolean {
        var destroyed:Boolean = asBoolean(live.call("destroy"));
        frames.forget();
        return destroyed;
    }

    /** Asks the SDK to upload its log. */
    public function uploadLog():Boolean {
        return asBoolean(live.call("uploadLog"));
    }

    /** Sets the SDK's log directory; true when the SDK accepted it. */
    public function setLogDirPath(path:String):Boolean {
        return asBoolean(live.call("setLogDirPath", path));
    }

    /** Whether local streams are published and remote ones subscribed automatically. False without an engine. */
    public function setAutoPublishSubscribe(autoPublish:Boolean, autoSubscribe:Boolean):Boolean {
        return asBoolean(live.call("setAutoPublishSubscribe", autoPublish, autoSubscribe));
    }

    /** Joins a channel; the outcome arrives as <code>CallEvent.JOIN_CHANNEL_RESULT</code>. <code>gslb</code> is a comma-separated list. False without an engine. */
    public function joinChannel(userName:String, text1:String, text2:String, text3:String, text4:String, text5:String, number:int, gslb:String):Boolean {
        return asBoolean(live.call("joinChannel", userName, text1, text2, text3, text4, text5, number, gslb));
    }

    /** Leaves the channel; the outcome arrives as <code>CallEvent.LEAVE_CHANNEL_RESULT</code>. False without an engine. */
    public function leaveChannel():Boolean {
        return asBoolean(live.call("leaveChannel"));
    }

    /** Whether a call is in progress. False without an engine. */
    public function isInCall():Boolean {
        return asBoolean(live.call("isInCall"));
    }

    /** Sets the channel profile; the engine's result, -100 without an engine. */
    public function setChannelProfile(profile:int):int {
        return asInt(live.call("setChannelProfile", profile));
    }

    /** Sets the client role (0 or 1); the engine's result for 0 and 1, any other role comes back as itself; -100 without an engine. */
    public function setClientRole(role:int):int {
        return asInt(live.call("setClientRole", role));
    }

    /** Whether publishing is automatic. False without an engine. */
    public function isAutoPublish():Boolean {
        return asBoolean(live.call("isAutoPublish"));
    }

    /** Sets whether the camera is published. True whatever the engine answers (read it back with <code>isLocalCameraPublishEnabled</code>); false without an engine. */
    public function configLocalCameraPublish(enable:Boolean):Boolean {
        return asBoolean(live.call("configLocalCameraPublish", enable));
    }

    /** Whether the camera is published. False without an engine. */
    public function isLocalCameraPublishEnabled():Boolean {
        return asBoolean(live.call("isLocalCameraPublishEnabled"));
    }

    /** Sets whether the screen is published. True whatever the engine answers (read it back with <code>isLocalScreenPublishEnabled</code>); false without an engine. */
    public function configLocalScreenPublish(enable:Boolean):Boolean {
        return asBoolean(live.call("configLocalScreenPublish", enable));
    }

    /** Whether the screen is published. False without an engine. */
    public function isLocalScreenPublishEnabled():Boolean {
        return asBoolean(live.call("isLocalScreenPublishEnabled"));
    }

    /** Sets whether the microphone is published. True whatever the engine answers (read it back with <code>isLocalAudioPublishEnabled</code>); false without an engine. */
    public function configLocalAudioPublish(enable:Boolean):Boolean {
        return asBoolean(live.call("configLocalAudioPublish", enable));
    }

    /** Whether the microphone is published. False without an engine. */
    public function isLocalAudioPublishEnabled():Boolean {
        return asBoolean(live.call("isLocalAudioPublishEnabled"));
    }

    /** Simulcast for a track (0 none, 1 camera, 2 screen, 3 both). False without an engine. */
    public function configLocalSimulcast(enable:Boolean, track:int):Boolean {
        return asBoolean(live.call("configLocalSimulcast", enable, track));
    }

    /** Whether simulcast is on. False without an engine. */
    public function isLocalSimulcastEnabled():Boolean {
        return asBoolean(live.call("isLocalSimulcastEnabled"));
    }

    /** Publishes the local streams. False without an engine. */
    public function publish():Boolean {
        return asBoolean(live.call("publish"));
    }

    /** Subscribes to the audio data of a source. False without an engine. */
    public function subscribeAudioData(source:int):Boolean {
        return asBoolean(live.call("subscribeAudioData", source));
    }

    /** Ends the subscription to the audio data of a source. False without an engine. */
    public function unsubscribeAudioData(source:int):Boolean {
        return asBoolean(live.call("unsubscribeAudioData", source));
    }

    /** Starts live streaming with the arguments of <code>joinChannel</code> (the first is not used); a successful start configures the live view by itself. False without an engine. */
    public function startLiveStreaming(unused:String, text1:String, text2:String, text3:String, text4:String, text5:String, number:int, gslb:String):Boolean {
        return asBoolean(live.call("startLiveStreaming", unused, text1, text2, text3, text4, text5, number, gslb));
    }

    /** True when the engine accepted. False without an engine. */
    public function setLiveStreamingViewConfig():Boolean {
        return asBoolean(live.call("setLiveStreamingViewConfig"));
    }

    /** True when the engine accepted. False without an engine. */
    public function stopLiveStreaming():Boolean {
        return asBoolean(live.call("stopLiveStreaming"));
    }

    /** Sets the video profile of a track (0 none, 1 camera, 2 screen, 3 both). False without an engine. */
    public function setVideoProfile(profile:int, track:int):Boolean {
        return asBoolean(live.call("setVideoProfile", profile, track));
    }

    /** Configures the local view of a track (0 none, 1 camera, 2 screen, 3 both). True when the engine accepted. False without an engine. */
    public function setLocalViewConfig(track:int):Boolean {
        return asBoolean(live.call("setLocalViewConfig", track));
    }

    /** Mutes or unmutes the camera of a track. True when the engine accepted. False without an engine. */
    public function muteLocalCamera(mute:Boolean, track:int):Boolean {
        return asBoolean(live.call("muteLocalCamera", mute, track));
    }

    /** The camera names; empty without an engine. */
    public function getCameraList():Array {
        return asStrings(live.call("getCameraList"));
    }

    /** The current camera; "" without an engine. */
    public function getCurrentCamera():String {
        return asString(live.call("getCurrentCamera"));
    }

    /** Selects a camera by name. False without an engine. */
    public function setCurrentCamera(name:String):Boolean {
        return asBoolean(live.call("setCurrentCamera", name));
    }

    /** Whether the camera is on. False without an engine. */
    public function isCameraOn():Boolean {
        return asBoolean(live.call("isCameraOn"));
    }

    /** The sources of a type that can be shared, an Array of <code>ScreenSource</code>; empty without an engine. */
    public function getScreenShareSourceInfo(sourceType:int):Array {
        return asScreenSources(live.call("getScreenShareSourceInfo", sourceType));
    }

    /** The desktop resolution (0 x 0 when the engine reports nothing); null without an engine. */
    public function getDesktopResolution(a:String, b:String):DesktopResolution {
        return asDesktopResolution(live.call("getDesktopResolution", a, b));
    }

    /** True when the engine accepted. False without an engine. */
    public function setScreenShareSource(sourceType:int, sourceId:String, sourceTitle:String):Boolean {
        return asBoolean(live.call("setScreenShareSource", sourceType, sourceId, sourceTitle));
    }

    /** The source being shared; null without an engine. */
    public function getScreenShareSource():ScreenShareSource {
        return asScreenShareSource(live.call("getScreenShareSource"));
    }

    /** The two levels reach the engine as 32-bit floats. True when the engine accepted; false without an engine. */
    public function setBeautyEffect(enable:Boolean, whitening:Number, smoothness:Number):Boolean {
        return asBoolean(live.call("setBeautyEffect", enable, whitening, smoothness));
    }

    /**
     * Moves the oldest kept frame of this user and video kind into
     * <code>target</code>: a <code>ByteArray</code> gets width x height x 4
     * bytes B, G, R, A; a <code>BitmapData</code> of the frame's size is
     * drawn into (one of another size is left alone and the frame stays
     * kept). Leaves it untouched when none is kept. <code>videoFrames</code>
     * does this and draws.
     * @param size when given, its <code>width</code>, <code>height</code>
     * and <code>extra</code> are set to the size and extra value of the
     * frame delivered (for a bitmap, of the oldest frame kept), and left as
     * they are when none was delivered.
     */
    public function getVideoData(target:Object, userId:String, videoKind:int, size:Object = null):void {
        if (size == null) live.call("getVideoData", target, userId, videoKind);
        else live.call("getVideoData", target, userId, videoKind, size);
    }

    /**
     * Audio only, or audio and video. The engine's status.
     * @throws flash.errors.IllegalOperationError without an engine: any int
     * could be a status.
     */
    public function setAudioOnlyMode(audioOnly:Boolean):int {
        return engineStatus(live.call("setAudioOnlyMode", audioOnly));
    }

    /** Whether the engine is in audio-only mode. False without an engine. */
    public function isAudioOnly():Boolean {
        return asBoolean(live.call("isAudioOnly"));
    }

    /** Mutes or unmutes the microphone; <code>mode</code> is passed on unchanged. True when the engine accepted. False without an engine. */
    public function muteLocalMic(mute:Boolean, mode:int):Boolean {
        return asBoolean(live.call("muteLocalMic", mute, mode));
    }

    /** The microphone names; empty without an engine. */
    public function getAudioCaptures():Array {
        return asStrings(live.call("getAudioCaptures"));
    }

    /** The current microphone; "" without an engine. */
    public function getCurrentAudioCapture():String {
        return asString(live.call("getCurrentAudioCapture"));
    }

    /** Selects a microphone by name. False without an engine. */
    public function setCurrentAudioCapture(name:String):Boolean {
        return asBoolean(live.call("setCurrentAudioCapture", name));
    }

    /** The playout device names; empty without an engine. */
    public function getAudioRenderers():Array {
        return asStrings(live.call("getAudioRenderers"));
    }

    /** The current playout device; "" without an engine. */
    public function getCurrentAudioRenderer():String {
        return asString(live.call("getCurrentAudioRenderer"));
    }

    /** Selects a playout device by name. False without an engine. */
    public function setCurrentAudioRenderer(name:String):Boolean {
        return asBoolean(live.call("setCurrentAudioRenderer", name));
    }

    /** The recording volume. True when the engine accepted. False without an engine. */
    public function setRecordingVolume(volume:int):Boolean {
        return asBoolean(live.call("setRecordingVolume", volume));
    }

    /** The playout volume. True when the engine accepted. False without an engine. */
    public function setPlayoutVolume(volume:int):Boolean {
        return asBoolean(live.call("setPlayoutVolume", volume));
    }

    /** The channel count of subscribed audio. False without an engine. */
    public function setSubscribeAudioNumChannel(channels:int):Boolean {
        return asBoolean(live.call("setSubscribeAudioNumChannel", channels));
    }

    /** The sample rate of subscribed audio, in Hz. False without an engine. */
    public function setSubscribeAudioSampleRate(rate:int):Boolean {
        return asBoolean(live.call("setSubscribeAudioSampleRate", rate));
    }

    /**
     * How often <code>VolumeEvent</code>s come; the engine's status.
     * @throws flash.errors.IllegalOperationError without an engine: any int
     * could be a status.
     */
    public function setVolumeCallbackIntervalMs(interval:int, smooth:int, reportVad:int):int {
        return engineStatus(live.call("setVolumeCallbackIntervalMs", interval, smooth, reportVad));
    }

    /** Starts the local preview. True when the engine accepted. False without an engine. */
    public function startPreview():Boolean {
        return asBoolean(live.call("startPreview"));
    }

    /** Stops the local preview. True when the engine accepted. False without an engine. */
    public function stopPreview():Boolean {
        return asBoolean(live.call("stopPreview"));
    }

    /** The remote users' ids; empty without an engine. */
    public function getOnlineRemoteUsers():Array {
        return asStrings(live.call("getOnlineRemoteUsers"));
    }

    /** True when the engine knows the user; false otherwise and without an engine. */
    public function getUserInfo(userId:String):Boolean {
        return asBoolean(live.call("getUserInfo", userId));
    }

    /** Whether a remote user is online. False without an engine. */
    public function isUserOnline(userId:String):Boolean {
        return asBoolean(live.call("isUserOnline", userId));
    }

    /** The SDK's log level, 0 to 6 (anything else means 7). False without an engine. */
    public function setLogLevel(level:int):Boolean {
        return asBoolean(live.call("setLogLevel", level));
    }

    /** The SDK's version; works without an engine. */
    public function getSdkVersion():String {
        return asString(live.call("getSdkVersion"));
    }

    private function get live():ExtensionContext {
        if (context == null) throw new IllegalOperationError(DISPOSED);
        return context;
    }

    /** @private */
    internal static const DISPOSED:String = "Mirelta: this instance was disposed; make a new Mirelta";
    /** @private */
    internal static const NO_ENGINE:String = "Mirelta: no engine; call sharedInstance first";

    private function onStatus(status:StatusEvent):void {
        var event:MireltaEvent = StatusEvents.toEvent(status.code, status.level);
        // The extension dropped the user's frames; the helper's bitmaps go too.
        if (event.type == CallEvent.REMOTE_USER_OFF_LINE_NOTIFY && event is CallEvent) frames.forget(CallEvent(event).userId);
        dispatchEvent(event);
    }

    // What call returns is read by its kind, never coerced blindly: a value
    // of another kind gives the typed default.
    private static function asBoolean(value:Object):Boolean { return value === true; }

    private static function asInt(value:Object):int { return value is Number ? int(value) : 0; }

    // The extension answers nothing at all without an engine.
    private static function engineStatus(value:Object):int {
        if (!(value is Number)) throw new IllegalOperationError(NO_ENGINE);
        return int(value);
    }

    private static function asString(value:Object):String { return value is String ? String(value) : ""; }

    private static function asStrings(value:Object):Array {
        var out:Array = [];
        var list:Array = value as Array;
        if (list == null) return out;
        for (var i:int = 0; i < list.length; i++) out.push(asString(list[i]));
        return out;
    }

    private static function asScreenSources(value:Object):Array {
        var out:Array = [];
        var list:Array = value as Array;
        if (list == null) return out;
        for (var i:int = 0; i < list.length; i++) {
            var entry:Object = list[i];
            if (entry != null) out.push(new ScreenSource(asString(entry["sourceId"]), asString(entry["sourceTitle"])));
        }
        return out;
    }

    private static function asDesktopResolution(value:Object):DesktopResolution {
        if (value == null || value is Boolean) return null;
        return new DesktopResolution(asInt(value["width"]), asInt(value["height"]));
    }

    private static function asScreenShareSource(value:Object):ScreenShareSource {
        if (value == null || value is Boolean) return null;
        var type:* = LevelFields.toInt(asString(value["sourceType"]));
        return new ScreenShareSource(type === undefined ? 0 : type, asString(value["sourceId"]),
            asString(value["sourceTitle"]));
    }
}
}
