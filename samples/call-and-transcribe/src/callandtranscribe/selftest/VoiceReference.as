package callandtranscribe.selftest {
/**
 * The sentences the speech simulator must find in a recording, worked out
 * from the recording itself by the simulator's documented rule: 20 ms
 * windows, voice where a window's RMS reaches 500 on the 16-bit scale, a
 * sentence from its first voiced window to the end of its last, ended by
 * the request's maximum silence.
 */
public class VoiceReference {
    private static const WINDOW_MS:int = 20;
    private static const VOICE_RMS:Number = 500;

    /** [beginMs, endMs] per sentence. */
    public static function sentences(wav:WavFile, maxSilenceMs:int):Array {
        var out:Array = [];
        var window:int = Math.max(1, int(wav.rate * WINDOW_MS / 1000));
        var open:Boolean = false;
        var begin:Number = 0;
        var voiceEnd:Number = 0;
        var silence:Number = 0;
        for (var start:int = 0; start < wav.samples.length; start += window) {
            var end:int = Math.min(wav.samples.length, start + window);
            var squares:Number = 0;
            for (var i:int = start; i < end; i++) squares += wav.samples[i] * wav.samples[i];
            var startMs:Number = Math.floor(start * 1000 / wav.rate);
            var endMs:Number = Math.floor(end * 1000 / wav.rate);
            if (squares / (end - start) >= VOICE_RMS * VOICE_RMS) {
                if (!open) begin = startMs;
                open = true;
                voiceEnd = endMs;
                silence = 0;
            } else if (open) {
                silence += endMs - startMs;
                if (silence >= maxSilenceMs) {
                    out.push([begin, voiceEnd]);
                    open = false;
                }
            }
        }
        if (open) out.push([begin, voiceEnd]);
        return out;
    }
}
}
