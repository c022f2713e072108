package callandtranscribe.selftest {
import flash.desktop.NativeApplication;
import flash.display.Sprite;
import flash.events.Event;

/**
 * The application as its own acceptance test, with the simulator flavour of
 * both extensions: no clicks; the call, then the transcription (in a soak
 * both at once, for as long as asked), driven by the frames of the
 * application's stage. Writes its report into the application's storage
 * folder, prints where, and exits with 0 when every check passed, else 1.
 */
public class SelfTest {
    public static const REPORT:String = "selftest-report.txt";
    public static const FRAME:String = "selftest-frame.png";
    /** The rate the frame helper draws at. */
    private static const FRAME_RATE:int = 60;

    private var host:Sprite;
    private var settings:SelfTestSettings;
    private var report:Report = new Report();
    private var call:CallCheck;
    private var transcription:TranscriptionCheck;
    /** Groups of parts still to run, each group's parts side by side. */
    private var running:Array = [];
    private var group:Array;
    private var deadline:Number;
    private var began:Number;

    public function SelfTest(host:Sprite, settings:SelfTestSettings) {
        this.host = host;
        this.settings = settings;
        call = new CallCheck(report, settings);
        transcription = new TranscriptionCheck(report, settings);
    }

    public function start():void {
        began = new Date().time;
        trace("self-test: " + settings.describe());
        if (settings.unread.length > 0) report.note("arguments not understood: " + settings.unread.join(" "));
        host.stage.frameRate = FRAME_RATE;
        running = settings.soak ? [[call, transcription]] : [[call], [transcription]];
        beginGroup();
        host.addEventListener(flash.events.Event.ENTER_FRAME, onFrame);
    }

    private function beginGroup():void {
        group = running.shift() as Array;
        deadline = 0;
        for each (var part:SelfTestPart in group) {
            part.begin();
            deadline = Math.max(deadline, new Date().time + part.deadlineMs);
        }
    }

    private function onFrame(event:flash.events.Event):void {
        var now:Number = new Date().time;
        var over:Array = [];
        for each (var part:SelfTestPart in group) over.push(part.tick(now));
        var done:Boolean = over.indexOf(false) < 0;
        if (!done && now <= deadline) return;
        for (var i:int = 0; i < group.length; i++) SelfTestPart(group[i]).end(!over[i]);
        if (running.length > 0) {
            beginGroup();
            return;
        }
        host.removeEventListener(flash.events.Event.ENTER_FRAME, onFrame);
        finish(now);
    }

    private function finish(now:Number):void {
        var totals:Array = call.frameTotals();
        report.section("figures");
        report.note("run: " + Math.round((now - began) / 1000) + " s; frames announced " + totals[0] + ", drawn " + totals[1] +
            "; drawing took " + Math.round(call.drawMs) + " ms");
        var framePath:String = call.png != null ? ReportFile.write(FRAME, null, call.png) : null;
        report.note(framePath != null ? "a drawn frame of user1: " + framePath : "no frame was encoded as PNG");
        var header:Array = ["Call and Transcribe self-test", "settings: " + settings.describe(), "finished: " + new Date().toUTCString(), ""];
        var path:String = ReportFile.write(REPORT, report.text(header));
        trace("self-test report: " + path);
        trace("self-test " + report.verdict());
        NativeApplication.nativeApplication.exit(report.passed ? 0 : 1);
    }
}
}
