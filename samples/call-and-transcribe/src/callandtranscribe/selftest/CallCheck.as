package callandtranscribe.selftest {
import flash.display.BitmapData;
import flash.display.PNGEncoderOptions;
import flash.utils.ByteArray;
import mirelta.CallEvent;
import mirelta.Mirelta;
import mirelta.MireltaEvent;
import mirelta.StatsEvent;
import mirelta.VideoEvent;
import mirelta.VolumeEntry;
import mirelta.VolumeEvent;

/**
 * The simulated call, seen through the library: join, every notification
 * the simulator sends with its fields, every user's frames drawn through the
 * frame helper at the application's frame rate, the users going offline,
 * the leave.
 */
public class CallCheck implements SelfTestPart {
    public static const LOCAL_USER:String = "selftest-local";
    private static const CAMERA:int = 0;
    // The engine SDK's camera track, and its source type of volume reports.
    private static const CAMERA_TRACK:int = 1;
    private static const VOLUME_SOURCE:int = 3;
    private static const REPORT_INTERVAL_MS:Number = 1000;
    private static const CALL_CODES:Array = [CallEvent.JOIN_CHANNEL_RESULT, CallEvent.LEAVE_CHANNEL_RESULT,
        CallEvent.PUBLISH_CHANGED_NOTIFY, CallEvent.REMOTE_USER_ON_LINE_NOTIFY, CallEvent.REMOTE_USER_OFF_LINE_NOTIFY,
        CallEvent.REMOTE_TRACK_AVAILABLE_NOTIFY, CallEvent.SUBSCRIBE_CHANGED_NOTIFY, CallEvent.NETWORK_QUALITY_CHANGED,
        CallEvent.BYE, CallEvent.OCCUR_WARNING, CallEvent.OCCUR_ERROR, CallEvent.EXTERNAL_DEVICE_STATE_CHANGE,
        CallEvent.CONNECTION_LOST, CallEvent.TRY_TO_RECONNECT, CallEvent.CONNECTION_RECOVERY,
        CallEvent.UPDATE_ROLE_NOTIFY, CallEvent.PERFORMANCE_LOW, CallEvent.PERMORMANCE_RECOVERY,
        CallEvent.LASTMILE_DETECT_RESULT_WITH_QUALITY, CallEvent.MEDIA_RECORD_EVENT];
    /** What the simulated call sends, and nothing else. */
    private static const SIMULATED:Array = [CallEvent.JOIN_CHANNEL_RESULT, CallEvent.REMOTE_USER_ON_LINE_NOTIFY,
        CallEvent.REMOTE_TRACK_AVAILABLE_NOTIFY, CallEvent.SUBSCRIBE_CHANGED_NOTIFY, VideoEvent.VIDEO,
        StatsEvent.RTC_STATS, StatsEvent.LOCAL_VIDEO_STATS, StatsEvent.REMOTE_VIDEO_STATS,
        VolumeEvent.AUDIO_VOLUME_CALLBACK, CallEvent.NETWORK_QUALITY_CHANGED, CallEvent.REMOTE_USER_OFF_LINE_NOTIFY,
        CallEvent.LEAVE_CHANNEL_RESULT];

    private var report:Report;
    private var settings:SelfTestSettings;
    private var rtc:Mirelta;
    private var users:Array = [];
    private var volumeRound:Array = [];
    private var tallies:Object = {};
    private var timelines:Object = {};
    private var kinds:EventKinds = new EventKinds();
    private var reports:ReportSequence;
    private var joinResult:* = undefined;
    private var leaveResult:* = undefined;
    private var leaving:Boolean;
    private var finished:Boolean;
    /** One drawn frame as PNG, when the runtime encodes. */
    public var png:ByteArray;
    /** Time spent drawing frames through the helper, in milliseconds. */
    public var drawMs:Number = 0;

    public function CallCheck(report:Report, settings:SelfTestSettings) {
        this.report = report;
        this.settings = settings;
        for (var i:int = 1; i <= settings.users; i++) users.push("user" + i);
        reports = new ReportSequence(users, REPORT_INTERVAL_MS);
        var id:String;
        for each (id in users) {
            tallies[id] = new FrameTally(id, TestPattern.tintOf(id, LOCAL_USER));
            timelines[id] = new UserTimeline();
        }
        tallies[LOCAL_USER] = new FrameTally(LOCAL_USER, 0);
    }

    /** How long the call may take before the self-test gives up on it. */
    public function get deadlineMs():Number {
        return (settings.seconds > 0 ? settings.seconds : 60) * 1000 + 20000;
    }

    public function begin():void {
        report.section("call (" + settings.describe() + ")");
        if (!report.check("Mirelta is available", Mirelta.isSupported, "Mirelta.isSupported")) {
            finished = true;
            return;
        }
        rtc = new Mirelta();
        var code:String;
        for each (code in CALL_CODES) rtc.addEventListener(code, onCall);
        for each (code in [StatsEvent.RTC_STATS, StatsEvent.LOCAL_VIDEO_STATS, StatsEvent.REMOTE_VIDEO_STATS]) {
            rtc.addEventListener(code, onStats);
        }
        rtc.addEventListener(VolumeEvent.AUDIO_VOLUME_CALLBACK, onVolume);
        rtc.addEventListener(VideoEvent.VIDEO, onVideo);
        rtc.addEventListener(MireltaEvent.UNKNOWN_STATUS, onUnknown);
        rtc.initRTCSdk(false, false);
        if (!report.check("the engine is made", rtc.sharedInstance(LOCAL_USER), "sharedInstance(\"" + LOCAL_USER + "\")")) {
            finished = true;
            return;
        }
        var taken:Boolean = rtc.joinChannel(LOCAL_USER, "selftest", "selftest-app", LOCAL_USER, "nonce", "token", 0, "");
        if (!report.check("the engine takes the join", taken, "joinChannel answered " + taken)) finished = true;
    }

    /** Draws what is due; answers true once the call is over. */
    public function tick(now:Number):Boolean {
        if (finished) return true;
        drawDue();
        if (!leaving && everyoneOffline()) {
            leaving = true;
            report.check("the engine takes the leave", rtc.leaveChannel(), "leaveChannel");
        }
        return leaveResult !== undefined;
    }

    /** The checks of the call; `timedOut` when it did not end in time. */
    public function end(timedOut:Boolean):void {
        if (rtc == null) return;
        report.check("the call ends in time", !timedOut,
            timedOut ? "still waiting for " + (leaving ? "LeaveChannelResult" : "users to go offline") : "left");
        report.check("JoinChannelResult 0", joinResult === 0, "result " + joinResult);
        report.check("LeaveChannelResult 0 after every user went offline", leaveResult === 0 && leaving,
            "result " + leaveResult);
        checkKinds();
        checkReports();
        checkUsers();
        report.check("the engine is destroyed", rtc.destroy(), "destroy");
        rtc.dispose();
        rtc = null;
        // The frames drawn are no longer shown: their bitmaps' memory goes back.
        for each (var tally:FrameTally in tallies) {
            if (tally.bitmap != null) tally.bitmap.dispose();
            tally.bitmap = null;
        }
    }

    private function everyoneOffline():Boolean {
        if (joinResult === undefined) return false;
        for each (var id:String in users) if (!UserTimeline(timelines[id]).offline) return false;
        return true;
    }

    private function drawDue():void {
        var started:Number = new Date().time;
        for each (var tally:FrameTally in tallies) {
            // Nothing kept: the helper draws nothing and answers null.
            if (tally.announced == 0) continue;
            var frame:BitmapData = rtc.videoFrames.draw(tally.userId, CAMERA, tally.bitmap);
            if (frame == null) continue;
            tally.drew(frame, settings.width, settings.height);
            if (png == null && tally.userId == "user1") png = encode(frame);
        }
        drawMs += new Date().time - started;
    }

    private static function encode(frame:BitmapData):ByteArray {
        try {
            return frame.encode(frame.rect, new PNGEncoderOptions(true));
        } catch (e:Error) {
            // A runtime without the encoder: the report says so.
        }
        return null;
    }

    private function onCall(event:CallEvent):void {
        kinds.saw(event.code);
        var known:Boolean = users.indexOf(event.userId) >= 0;
        switch (event.type) {
            case CallEvent.JOIN_CHANNEL_RESULT:
                joinResult = event.result;
                break;
            case CallEvent.LEAVE_CHANNEL_RESULT:
                leaveResult = event.result;
                break;
            case CallEvent.REMOTE_USER_ON_LINE_NOTIFY:
            case CallEvent.REMOTE_USER_OFF_LINE_NOTIFY:
                kinds.fields(event.code, known, event.level + " read as user " + q(event.userId));
                if (known) UserTimeline(timelines[event.userId]).saw(event.code);
                break;
            case CallEvent.REMOTE_TRACK_AVAILABLE_NOTIFY:
            case CallEvent.SUBSCRIBE_CHANGED_NOTIFY:
                kinds.fields(event.code, known && event.audioTrack == 1 && event.videoTrack == 1,
                    event.level + " read as " + [q(event.userId), event.audioTrack, event.videoTrack].join(" "));
                if (known) UserTimeline(timelines[event.userId]).saw(event.code);
                break;
            case CallEvent.NETWORK_QUALITY_CHANGED:
                kinds.fields(event.code, known && inRange(event.upQuality, 1, 3) && inRange(event.downQuality, 1, 3),
                    event.level + " read as " + [q(event.userId), event.upQuality, event.downQuality].join(" "));
                reports.saw(event.code + " " + event.userId);
                break;
        }
    }

    private function onStats(event:StatsEvent):void {
        kinds.saw(event.code);
        switch (event.type) {
            case StatsEvent.RTC_STATS:
                // Sent and received kbit/s, system and application CPU, the call's length.
                kinds.fields(event.code, event.stat1 == 600 && event.stat2 == 600 * settings.users &&
                    inRange(event.stat7, 30, 40) && inRange(event.stat8, 8, 12) && event.stat9 % REPORT_INTERVAL_MS == 0,
                    event.level + " read as " + [event.stat1, event.stat2, event.stat7, event.stat8, event.stat9].join(" "));
                reports.saw(event.code, event);
                break;
            case StatsEvent.LOCAL_VIDEO_STATS:
                // The camera track, kbit/s sent, frames sent and encoded per second.
                kinds.fields(event.code, event.signedStat == CAMERA_TRACK && event.stat2 == 540 &&
                    event.stat3 == settings.fps && event.stat4 == settings.fps,
                    event.level + " read as " + [event.signedStat, event.stat2, event.stat3, event.stat4].join(" "));
                reports.saw(event.code);
                break;
            case StatsEvent.REMOTE_VIDEO_STATS:
                // The camera track, the size, frames decoded and drawn per second.
                kinds.fields(event.code, users.indexOf(event.userId) >= 0 && event.signedStat == CAMERA_TRACK &&
                    event.stat2 == settings.width && event.stat3 == settings.height && event.stat4 == settings.fps,
                    event.level + " read as " + [q(event.userId), event.signedStat, event.stat2, event.stat3, event.stat4].join(" "));
                reports.saw(event.code + " " + event.userId);
                break;
        }
    }

    // One user per report, each of a round's users and then the local one;
    // the round is checked once it is whole.
    private function onVolume(event:VolumeEvent):void {
        kinds.saw(event.code);
        for each (var entry:VolumeEntry in event.entries) volumeRound.push(entry);
        if (event.entries.length != 1) volumeRound.push(null);
        reports.saw(event.code);
        if (volumeRound.length < users.length + 1) return;
        var ids:Array = [];
        var speaking:int = 0;
        var typed:Boolean = true;
        for each (var one:VolumeEntry in volumeRound) {
            ids.push(one == null ? "(not one user)" : one.userId);
            if (one != null && one.value2 == 1) speaking++;
            typed = typed && one != null && one.sharedValue == VOLUME_SOURCE;
        }
        volumeRound.length = 0;
        kinds.fields(event.code, ids.join(",") == users.concat([LOCAL_USER]).join(",") && speaking == 1 && typed,
            event.level + " ended a round of users " + ids.join(",") + ", " + speaking + " speaking");
    }

    private function onVideo(event:VideoEvent):void {
        kinds.saw(event.code);
        var tally:FrameTally = tallies[event.userId] as FrameTally;
        kinds.fields(event.code, tally != null && event.width == settings.width && event.height == settings.height &&
            event.videoKind == CAMERA, event.level + " read as " + [q(event.userId), event.width, event.height, event.videoKind].join(" "));
        if (tally == null) return;
        tally.announced++;
        if (timelines.hasOwnProperty(event.userId)) UserTimeline(timelines[event.userId]).saw(event.code);
    }

    private function onUnknown(event:MireltaEvent):void {
        kinds.saw("unknown " + event.code);
    }

    private function checkKinds():void {
        var missing:Array = [];
        var extra:Array = [];
        var code:String;
        for each (code in SIMULATED) if (kinds.count(code) == 0) missing.push(code);
        for each (code in kinds.codes) if (SIMULATED.indexOf(code) < 0) extra.push(code);
        report.check("every kind of event of the simulated call arrives, and no other", missing.length == 0 && extra.length == 0,
            kinds.summary() + (missing.length ? "; missing " + missing.join(", ") : "") + (extra.length ? "; unexpected " + extra.join(", ") : ""));
        for each (code in SIMULATED) {
            var problem:String = kinds.problem(code);
            if (kinds.count(code) > 0) {
                report.check(code + " fields read", problem == null,
                    problem == null ? kinds.count(code) + " events" : "first wrong: " + problem);
            }
        }
    }

    private function checkReports():void {
        var rounds:Number = settings.seconds > 0 ? Math.ceil(settings.seconds * 1000 / REPORT_INTERVAL_MS) - 1 : NaN;
        report.check("reports come whole and in order, none lost", reports.firstProblem == null && reports.complete &&
            (isNaN(rounds) || reports.rounds == rounds),
            reports.rounds + " rounds" + (isNaN(rounds) ? "" : " of " + rounds) +
            (reports.firstProblem != null ? "; " + reports.firstProblem : "") + (reports.complete ? "" : "; the last one cut short"));
    }

    private function checkUsers():void {
        var expected:Number = framesDue();
        for each (var tally:FrameTally in tallies) {
            var id:String = tally.userId;
            var timeline:UserTimeline = timelines[id] as UserTimeline;
            if (timeline != null) {
                report.check(id + " comes online, publishes and goes offline in order",
                    timeline.firstProblem == null && timeline.offline,
                    timeline.firstProblem != null ? timeline.firstProblem : (timeline.offline ? "in order" : "never went offline"));
            }
            report.check(id + "'s frames are all announced", isNaN(expected) ? tally.announced > 0 : tally.announced == expected,
                tally.announced + " announced" + (isNaN(expected) ? "" : " of " + expected + " sent"));
            report.check(id + "'s frames are drawn at " + settings.width + "x" + settings.height + " showing the test pattern",
                tally.drawn > 0 && tally.firstProblem == null,
                tally.drawn + " drawn, " + (tally.announced - tally.drawn) + " dropped; " +
                (tally.firstProblem != null ? tally.wrongSize + " at a wrong size, " + tally.wrongPicture +
                    " with a wrong picture, " + tally.repeated + " drawn twice, first: " + tally.firstProblem : "every one as expected"));
        }
    }

    // The simulator sends frame k at k times its period while that is before
    // the call's end, the period counted in nanoseconds.
    private function framesDue():Number {
        if (settings.seconds <= 0) return NaN;
        var period:Number = Math.floor(1e9 / settings.fps);
        return Math.ceil(Math.round(settings.seconds * 1000) * 1e6 / period);
    }

    /** Frames announced, drawn and dropped over all users. */
    public function frameTotals():Array {
        var out:Array = [0, 0];
        for each (var tally:FrameTally in tallies) {
            out[0] += tally.announced;
            out[1] += tally.drawn;
        }
        return out;
    }

    private static function inRange(value:Number, low:Number, high:Number):Boolean {
        return value >= low && value <= high;
    }

    private static function q(text:String):String { return "\"" + text + "\""; }
}
}
