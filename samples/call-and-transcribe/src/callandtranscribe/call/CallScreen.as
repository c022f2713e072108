package callandtranscribe.call {
import callandtranscribe.ui.Button;
import callandtranscribe.ui.EventLog;
import callandtranscribe.ui.Theme;
import flash.display.Sprite;
import flash.events.MouseEvent;
import flash.text.TextField;
import mirelta.CallEvent;
import mirelta.Mirelta;
import mirelta.MireltaEvent;
import mirelta.VideoEvent;

/**
 * The call: join a channel with a user id, see the remote videos in a grid
 * and your own camera in the preview, mute your microphone or camera, and
 * follow what the engine reports in the event log.
 */
public class CallScreen extends Sprite {
    /** The camera track, as the engine numbers tracks. */
    private static const CAMERA_TRACK:int = 1;
    /** The engine's default way of muting the microphone. */
    private static const MIC_MUTE_MODE:int = 0;

    private var log:EventLog;
    private var rtc:Mirelta;
    private var form:JoinForm = new JoinForm();
    private var joinButton:Button = new Button("Join");
    private var micButton:Button = new Button("Mute mic");
    private var cameraButton:Button = new Button("Mute camera");
    private var grid:VideoGrid = new VideoGrid(560, 390);
    private var preview:VideoTile = new VideoTile("You", 208, 156);
    private var status:TextField = Theme.label("Not in a call");
    private var localUserId:String = null;

    public function CallScreen(log:EventLog) {
        this.log = log;
        addChild(form);
        joinButton.y = micButton.y = cameraButton.y = 96;
        micButton.x = 120;
        cameraButton.x = 240;
        addChild(joinButton);
        addChild(micButton);
        addChild(cameraButton);
        status.x = 370;
        status.y = 100;
        addChild(status);
        grid.y = 130;
        addChild(grid);
        preview.x = 572;
        preview.y = 130;
        addChild(preview);
        joinButton.addEventListener(flash.events.MouseEvent.CLICK, onJoinClick);
        micButton.addEventListener(flash.events.MouseEvent.CLICK, onMicClick);
        cameraButton.addEventListener(flash.events.MouseEvent.CLICK, onCameraClick);
        showInCall(false);
        openExtension();
    }

    /** Ends the call and gives the extension back; call it when the application exits. */
    public function dispose():void {
        if (rtc == null) return;
        rtc.dispose();
        rtc = null;
        grid.clear();
        preview.dispose();
    }

    private function openExtension():void {
        if (!Mirelta.isSupported) {
            unavailable("the Mirelta extension is not available: run with its folder in adl's -extdir");
            return;
        }
        rtc = new Mirelta();
        rtc.initRTCSdk(false, false);
        log.add("Mirelta ready, SDK " + rtc.getSdkVersion());
        for each (var type:String in CallEventText.LOGGED) rtc.addEventListener(type, onCallEvent);
        rtc.addEventListener(CallEvent.NETWORK_QUALITY_CHANGED, onNetworkQuality);
        rtc.addEventListener(VideoEvent.VIDEO, onVideo);
        rtc.addEventListener(MireltaEvent.UNKNOWN_STATUS, onUnknownStatus);
    }

    private function unavailable(reason:String):void {
        log.add(reason);
        joinButton.enabled = false;
        status.text = "Calls are not available";
    }

    private function onJoinClick(event:flash.events.MouseEvent):void {
        if (localUserId == null) join(); else leave();
    }

    private function join():void {
        var settings:JoinSettings = form.settings;
        var problem:String = settings.problem();
        if (problem != null) {
            log.add("cannot join: " + problem);
            return;
        }
        if (!rtc.sharedInstance(settings.userId)) {
            log.add("the engine could not be made");
            return;
        }
        localUserId = settings.userId;
        rtc.setAutoPublishSubscribe(true, true);
        rtc.configLocalCameraPublish(true);
        rtc.configLocalAudioPublish(true);
        rtc.setLocalViewConfig(CAMERA_TRACK);
        rtc.startPreview();
        if (!settings.joinWith(rtc)) {
            log.add("the engine did not take the join");
            endCall();
            return;
        }
        log.add("joining " + settings.channel + " as " + settings.userId);
        showInCall(true);
    }

    private function leave():void {
        log.add("leaving the channel");
        rtc.leaveChannel();
        endCall();
    }

    // The engine goes with the call, and with it the frames it kept.
    private function endCall():void {
        rtc.stopPreview();
        rtc.destroy();
        localUserId = null;
        grid.clear();
        preview.dispose();
        showInCall(false);
    }

    private function showInCall(inCall:Boolean):void {
        joinButton.label = inCall ? "Leave" : "Join";
        micButton.enabled = cameraButton.enabled = inCall;
        micButton.selected = cameraButton.selected = false;
        micButton.label = "Mute mic";
        cameraButton.label = "Mute camera";
        form.editable = !inCall;
        status.text = inCall ? "In a call" : "Not in a call";
    }

    private function onMicClick(event:flash.events.MouseEvent):void {
        var mute:Boolean = !micButton.selected;
        if (!rtc.muteLocalMic(mute, MIC_MUTE_MODE)) {
            log.add("the engine did not " + (mute ? "mute" : "unmute") + " the microphone");
            return;
        }
        micButton.selected = mute;
        micButton.label = mute ? "Unmute mic" : "Mute mic";
    }

    private function onCameraClick(event:flash.events.MouseEvent):void {
        var mute:Boolean = !cameraButton.selected;
        if (!rtc.muteLocalCamera(mute, CAMERA_TRACK)) {
            log.add("the engine did not " + (mute ? "mute" : "unmute") + " the camera");
            return;
        }
        cameraButton.selected = mute;
        cameraButton.label = mute ? "Unmute camera" : "Mute camera";
    }

    private function onCallEvent(event:CallEvent):void {
        log.add(CallEventText.describe(event));
        switch (event.type) {
            case CallEvent.JOIN_CHANNEL_RESULT:
                if (event.result != 0 && localUserId != null) endCall();
                break;
            case CallEvent.REMOTE_USER_OFF_LINE_NOTIFY:
                grid.removeUser(event.userId);
                break;
            case CallEvent.BYE:
                if (localUserId != null) endCall();
                break;
        }
    }

    private function onNetworkQuality(event:CallEvent):void {
        status.text = CallEventText.quality(event);
    }

    // Each announced frame is fetched at once, so the extension's queues
    // stay short and the picture one frame behind at most. Frames of other
    // kinds are announced but never kept: no tile for them.
    private function onVideo(event:VideoEvent):void {
        if (localUserId == null || !event.kept) return;
        if (event.userId == localUserId) {
            preview.drawFrom(rtc.videoFrames, event.userId, event.videoKind);
        } else {
            grid.tileFor(event.userId, event.videoKind).drawFrom(rtc.videoFrames, event.userId, event.videoKind);
        }
    }

    private function onUnknownStatus(event:MireltaEvent):void {
        log.add("unknown notification " + event.code + ": " + event.level);
    }
}
}
