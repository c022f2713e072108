package {
import callandtranscribe.call.CallScreen;
import callandtranscribe.selftest.SelfTest;
import callandtranscribe.selftest.SelfTestSettings;
import callandtranscribe.transcription.TranscriptionPanel;
import callandtranscribe.ui.EventLog;
import callandtranscribe.ui.Theme;
import flash.desktop.NativeApplication;
import flash.display.Sprite;
import flash.display.StageAlign;
import flash.display.StageScaleMode;
import flash.events.Event;
import flash.events.InvokeEvent;

/**
 * A call and a transcription side by side, through the Mirelta and Quillora
 * native extensions. The call screen and its event log on the left, the
 * transcription of the microphone on the right. Started with the argument
 * "selftest" (after "--" on adl's command line) it tests itself instead.
 */
[SWF(width="1200", height="780", frameRate="30", backgroundColor="#1E2228")]
public class CallAndTranscribe extends Sprite {
    private var call:CallScreen;
    private var transcription:TranscriptionPanel;

    public function CallAndTranscribe() {
        stage.scaleMode = StageScaleMode.NO_SCALE;
        stage.align = StageAlign.TOP_LEFT;
        NativeApplication.nativeApplication.addEventListener(InvokeEvent.INVOKE, onInvoke);
    }

    // The command line decides between the screens and the self-test; a
    // later invocation (the application started again) changes nothing.
    private function onInvoke(event:InvokeEvent):void {
        NativeApplication.nativeApplication.removeEventListener(InvokeEvent.INVOKE, onInvoke);
        var settings:SelfTestSettings = SelfTestSettings.fromArguments(event.arguments);
        if (settings != null) {
            new SelfTest(this, settings).start();
            return;
        }
        showScreens();
    }

    private function showScreens():void {
        graphics.beginFill(Theme.BACKGROUND);
        graphics.drawRect(0, 0, 1200, 780);
        graphics.endFill();

        var log:EventLog = new EventLog(780, 224);
        log.x = 12;
        log.y = 544;
        call = new CallScreen(log);
        call.x = call.y = 12;
        transcription = new TranscriptionPanel(log, 384, 756);
        transcription.x = 804;
        transcription.y = 12;
        addChild(call);
        addChild(transcription);
        addChild(log);
        NativeApplication.nativeApplication.addEventListener(flash.events.Event.EXITING, onExiting);
    }

    // Leaves the call and gives the transcription request back before the
    // runtime unloads the extensions.
    private function onExiting(event:flash.events.Event):void {
        call.dispose();
        transcription.dispose();
    }
}
}
