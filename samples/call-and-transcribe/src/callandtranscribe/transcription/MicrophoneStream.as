package callandtranscribe.transcription {
import flash.events.SampleDataEvent;
import flash.media.Microphone;
import flash.utils.ByteArray;
import quillora.PcmEncoder;

/**
 * The microphone as a stream of PCM chunks for the transcriber: 16-bit
 * little-endian mono at the transcriber's rate, each of the same duration,
 * handed to a function as they are ready.
 */
public class MicrophoneStream {
    // The lowest rate the microphone offers above 16 kHz: speech up to the
    // transcriber's 8 kHz limit survives, and there is half as much to
    // resample as at 44 kHz.
    private static const CAPTURE_RATE_KHZ:int = 22;

    private var mic:Microphone;
    private var encoder:PcmEncoder;
    private var onChunk:Function;

    /** The microphone's name, or null when the machine has none. */
    public function get name():String { return mic == null ? null : mic.name; }

    /**
     * Starts capturing.
     * @param onChunk called with each chunk (a ByteArray at position 0).
     * @return null when capturing, else why not (no microphone, or a rate
     * the encoder does not know).
     */
    public function start(outputRate:int, chunkMilliseconds:int, onChunk:Function):String {
        stop();
        mic = Microphone.isSupported ? Microphone.getMicrophone() : null;
        if (mic == null) return "no microphone to transcribe";
        mic.rate = CAPTURE_RATE_KHZ;
        // A device may keep a rate of its own.
        var inputRate:int = PcmEncoder.microphoneRate(mic.rate);
        if (inputRate == 0) {
            var problem:String = "the microphone runs at " + mic.rate + " kHz, which the encoder does not take";
            mic = null;
            return problem;
        }
        // Silence must reach the transcriber too: it is what ends a sentence.
        mic.setSilenceLevel(0);
        mic.setUseEchoSuppression(true);
        this.onChunk = onChunk;
        encoder = new PcmEncoder(inputRate, outputRate, chunkMilliseconds);
        mic.addEventListener(SampleDataEvent.SAMPLE_DATA, onSamples);
        return null;
    }

    /**
     * Stops capturing and hands over what the encoder still holds, the last
     * chunk possibly shorter. The function given to <code>start</code> may
     * call this itself; nothing is handed over twice.
     */
    public function stop():void {
        if (encoder == null) return;
        var last:PcmEncoder = encoder;
        var to:Function = onChunk;
        encoder = null;
        onChunk = null;
        mic.removeEventListener(SampleDataEvent.SAMPLE_DATA, onSamples);
        last.finish();
        deliver(last, to);
    }

    private function onSamples(event:SampleDataEvent):void {
        encoder.write(event.data);
        deliver(encoder, onChunk);
    }

    private static function deliver(from:PcmEncoder, to:Function):void {
        for (var chunk:ByteArray = from.nextChunk(); chunk != null; chunk = from.nextChunk()) to(chunk);
    }
}
}
