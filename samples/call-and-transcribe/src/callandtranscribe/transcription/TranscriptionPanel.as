package callandtranscribe.transcription {
import callandtranscribe.ui.Button;
import callandtranscribe.ui.EventLog;
import callandtranscribe.ui.InputField;
import callandtranscribe.ui.Theme;
import flash.display.Sprite;
import flash.events.MouseEvent;
import flash.text.TextField;
import flash.utils.ByteArray;
import quillora.Quillora;
import quillora.TranscriptionEvent;

/**
 * Live transcription of the microphone: the speech service's app key and
 * token, a start and stop button, and the sentences as they come and
 * change.
 */
public class TranscriptionPanel extends Sprite {
    private static const CHUNK_MS:int = 100;
    private static const LOGGED:Array = [
        TranscriptionEvent.TRANSCRIPTION_STARTED, TranscriptionEvent.TASK_FAILED,
        TranscriptionEvent.TRANSCRIPTION_COMPLETED, TranscriptionEvent.CLOSE, TranscriptionEvent.UNKNOWN_STATUS
    ];
    private static const SENTENCES:Array = [
        TranscriptionEvent.SENTENCE_BEGIN, TranscriptionEvent.TRANSCRIPTION_RESULT_CHANGED, TranscriptionEvent.SENTENCE_END
    ];

    private var log:EventLog;
    private var speech:Quillora;
    private var stream:TranscriptionStream;
    private var microphone:MicrophoneStream = new MicrophoneStream();
    private var appKey:InputField = new InputField("App key", 176, "", true);
    private var token:InputField = new InputField("Token", 176, "", true);
    private var startButton:Button = new Button("Start");
    private var status:TextField = Theme.label("Not transcribing");
    private var sentences:SentenceList;

    public function TranscriptionPanel(log:EventLog, width:Number, height:Number) {
        this.log = log;
        var title:TextField = Theme.label("Transcription", 14, Theme.TEXT);
        addChild(title);
        appKey.y = token.y = 24;
        token.x = width - 176;
        addChild(appKey);
        addChild(token);
        startButton.y = 70;
        addChild(startButton);
        status.x = 120;
        status.y = 74;
        addChild(status);
        sentences = new SentenceList(width, height - 104);
        sentences.y = 104;
        addChild(sentences);
        startButton.addEventListener(flash.events.MouseEvent.CLICK, onStartClick);
        openExtension();
    }

    /** Stops and gives the extension back; call it when the application exits. */
    public function dispose():void {
        if (speech == null) return;
        stop();
        speech.dispose();
        speech = null;
    }

    private function openExtension():void {
        if (!Quillora.available) {
            log.add("the Quillora extension is not available: run with its folder in adl's -extdir");
            startButton.enabled = false;
            status.text = "Transcription is not available";
            return;
        }
        speech = new Quillora();
        speech.setDebug(false);
        stream = new TranscriptionStream(speech);
        for each (var type:String in LOGGED) speech.addEventListener(type, onStatusEvent);
        for each (type in SENTENCES) speech.addEventListener(type, onSentenceEvent);
    }

    private function onStartClick(event:flash.events.MouseEvent):void {
        if (stream.open) stop(); else start();
    }

    private function start():void {
        if (appKey.text == "" || token.text == "") {
            log.add("cannot transcribe: the speech service's app key and token are needed");
            return;
        }
        if (!stream.begin(appKey.text, token.text)) {
            log.add("the speech service gave no transcription request");
            return;
        }
        var problem:String = microphone.start(TranscriptionStream.SAMPLE_RATE, CHUNK_MS, onChunk);
        if (problem != null) {
            log.add(problem);
            stream.cancel();
            return;
        }
        sentences.clear();
        log.add("transcribing " + microphone.name);
        startButton.label = "Stop";
        status.text = "Listening to " + microphone.name;
    }

    private function stop():void {
        microphone.stop();
        if (stream.open) refused(stream.end());
        startButton.label = "Start";
        status.text = "Not transcribing";
    }

    private function onChunk(chunk:ByteArray):void {
        if (!stream.open) return;
        if (!refused(stream.send(chunk))) return;
        stream.cancel();
        stop();
    }

    // True, with a line in the log, when the service refused the audio.
    private function refused(result:int):Boolean {
        if (result >= 0) return false;
        log.add("the speech service refused the audio (result " + result + ")");
        return true;
    }

    private function onSentenceEvent(event:TranscriptionEvent):void {
        sentences.update(event);
    }

    private function onStatusEvent(event:TranscriptionEvent):void {
        log.add(event.type == TranscriptionEvent.UNKNOWN_STATUS ? "unknown notification " + event.code : "transcription: " + event.code);
    }
}
}
