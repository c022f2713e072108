package callandtranscribe.selftest {
import callandtranscribe.transcription.TranscriptionStream;
import flash.utils.ByteArray;
import quillora.PcmEncoder;
import quillora.Quillora;
import quillora.TranscriptionEvent;

/**
 * The bundled recording transcribed through the PCM encoder as microphone
 * samples are, checked against the sentences its own voice activity gives,
 * their times, and the finish. In a soak the recording loops at its real
 * pace for the whole run.
 */
public class TranscriptionCheck implements SelfTestPart {
    public static const RECORDING:String = "speech.wav";
    private static const OUTPUT_RATE:int = TranscriptionStream.SAMPLE_RATE;
    private static const MAX_SILENCE_MS:int = 800;
    /** Samples per block, as a microphone's sample event carries them. */
    private static const BLOCK:int = 2048;
    /** One window: the converter's filter may tip a window at an edge of voice. */
    private static const TIME_TOLERANCE_MS:int = 20;
    private static const CODES:Array = [TranscriptionEvent.TASK_FAILED, TranscriptionEvent.TRANSCRIPTION_STARTED,
        TranscriptionEvent.SENTENCE_BEGIN, TranscriptionEvent.TRANSCRIPTION_RESULT_CHANGED, TranscriptionEvent.SENTENCE_END,
        TranscriptionEvent.TRANSCRIPTION_COMPLETED, TranscriptionEvent.CLOSE, TranscriptionEvent.UNKNOWN_STATUS];

    private var report:Report;
    private var settings:SelfTestSettings;
    private var speech:Quillora;
    private var stream:TranscriptionStream;
    private var encoder:PcmEncoder;
    private var wav:WavFile;
    private var order:SentenceOrder = new SentenceOrder();
    private var fed:Number = 0;
    private var startedAt:Number = 0;
    private var sentBytes:Number = 0;
    private var refused:String = null;
    private var ended:Boolean;
    private var finished:Boolean;

    public function TranscriptionCheck(report:Report, settings:SelfTestSettings) {
        this.report = report;
        this.settings = settings;
    }

    public function get deadlineMs():Number {
        return settings.soak ? settings.soakMinutes * 60000 + 30000 : 30000;
    }

    public function begin():void {
        report.section("transcription of " + RECORDING);
        wav = WavFile.read(ReportFile.bundled(RECORDING));
        if (!report.check("the application carries " + RECORDING, wav != null,
                wav != null ? wav.samples.length + " samples at " + wav.rate + " Hz" : "missing, or not 16-bit mono PCM")) {
            finished = true;
            return;
        }
        if (!report.check("Quillora is available", Quillora.available, "Quillora.available")) {
            finished = true;
            return;
        }
        speech = new Quillora();
        for each (var code:String in CODES) speech.addEventListener(code, onTranscription);
        stream = new TranscriptionStream(speech);
        encoder = new PcmEncoder(wav.rate, OUTPUT_RATE, 100);
        startedAt = new Date().time;
        if (!report.check("the request is made", stream.begin("selftest-key", "selftest-token"), "createNlsTranscriberSyncRequest")) {
            finished = true;
        }
    }

    /** Feeds what is due; answers true once the transcription has closed. */
    public function tick(now:Number):Boolean {
        if (finished) return true;
        if (!ended) {
            // A self-test feeds a second of audio a frame; a soak keeps the recording's pace.
            var due:Number = settings.soak ? Math.floor((now - startedAt) * wav.rate / 1000) : fed + wav.rate;
            var last:Number = settings.soak ? Math.floor(settings.soakMinutes * 60 * wav.rate) : wav.samples.length;
            due = Math.min(due, last);
            while (fed < due) {
                var count:int = Math.min(BLOCK, due - fed);
                encoder.write(wav.floats(fed, count));
                fed += count;
                sendReady();
            }
            if (fed >= last) {
                ended = true;
                encoder.finish();
                sendReady();
                var result:int = stream.end();
                if (result < 0 && refused == null) refused = "the last chunk: " + result;
                // The documented end: the events still on their way arrive, up to the completion.
                speech.finish();
            }
        }
        return order.closed;
    }

    public function end(timedOut:Boolean):void {
        if (speech == null) return;
        report.check("the transcription closes in time", !timedOut && order.closed,
            order.closed ? "closed" : "still open after " + order.events + " events");
        report.check("every chunk is taken", refused == null, refused == null ? "all taken" : "refused " + refused);
        var samples:Number = Math.ceil(fed * OUTPUT_RATE / wav.rate);
        report.check("the encoder delivers the whole recording at " + OUTPUT_RATE + " Hz", sentBytes == samples * 2,
            sentBytes / 2 + " samples sent for " + fed + " at " + wav.rate + " Hz (" + samples + " due)");
        report.check("events come in order: started, each sentence begun, changed and ended, completed, closed",
            order.firstProblem == null, order.firstProblem == null ? order.events + " events" : "first wrong: " + order.firstProblem);
        checkSentences();
        // Stops the waiting of a transcription that never closed.
        speech.dispose();
        speech = null;
    }

    private function checkSentences():void {
        var sentences:Array = order.sentences;
        var texts:Boolean = sentences.length > 0;
        var seen:Array = [];
        for each (var s:Array in sentences) {
            seen.push(s[0] + ": " + s[1] + "-" + s[2] + " ms");
            texts = texts && String(s[3]).indexOf("sentence " + s[0] + ",") >= 0 && s[4] == 0.9 && s[1] < s[2];
        }
        report.check("each sentence carries its index, text and confidence", texts,
            sentences.length + " sentences" + (sentences.length ? ", the first \"" + sentences[0][3] + "\" at " + sentences[0][4] : ""));
        if (settings.soak) {
            report.note("sentences in " + Math.round(fed / wav.rate) + " s of looped audio: " + sentences.length);
            return;
        }
        var expected:Array = VoiceReference.sentences(wav, MAX_SILENCE_MS);
        var want:Array = [];
        var match:Boolean = expected.length == sentences.length;
        for (var i:int = 0; i < expected.length; i++) {
            want.push((i + 1) + ": " + expected[i][0] + "-" + expected[i][1] + " ms");
            match = match && i < sentences.length && Math.abs(sentences[i][1] - expected[i][0]) <= TIME_TOLERANCE_MS &&
                Math.abs(sentences[i][2] - expected[i][1]) <= TIME_TOLERANCE_MS;
        }
        report.check("the sentences lie where the recording has voice (within " + TIME_TOLERANCE_MS + " ms)", match,
            seen.join(", ") + "; the recording: " + want.join(", "));
    }

    private function sendReady():void {
        for (var chunk:ByteArray; (chunk = encoder.nextChunk()) != null;) {
            sentBytes += chunk.length;
            var result:int = stream.send(chunk);
            if (result < 0 && refused == null) refused = "a chunk: " + result;
        }
    }

    private function onTranscription(event:TranscriptionEvent):void {
        order.saw(event);
    }
}
}
