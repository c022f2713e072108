package quillora {
import flash.errors.IllegalOperationError;
import flash.utils.ByteArray;
import flash.utils.Endian;

/**
 * Turns microphone samples (32-bit floats, as a <code>SampleDataEvent</code>
 * of <code>Microphone</code> delivers them) into 16-bit little-endian mono
 * PCM at the transcriber's sample rate, in chunks of a fixed duration for
 * <code>Quillora.sendSyncAudio</code>.
 *
 * <p>Resampling is band-limited interpolation with a Kaiser-windowed sinc
 * kernel (beta 8, 16 zero crossings each side), its cut-off at 46% of the
 * lower of the two rates, so that nothing above the output's Nyquist
 * frequency folds back into speech when downsampling and no image of the
 * input appears when upsampling. The weights of each output sample are
 * normalised to sum to one. Equal rates pass samples through unfiltered.
 * Samples are clipped at -1.0 and 1.0 and scaled by 32767. The filter's
 * history is kept across calls, so chunk boundaries leave no gap or click;
 * each output sample stays at the time of the input it comes from (no
 * delay), and <code>finish()</code> delivers the samples still held. The
 * output does not depend on how long the stream has run.</p>
 *
 * <pre>
 * var encoder:PcmEncoder = new PcmEncoder(PcmEncoder.microphoneRate(mic.rate), 16000, 100);
 * mic.addEventListener(SampleDataEvent.SAMPLE_DATA, function (e:SampleDataEvent):void {
 *     encoder.write(e.data);
 *     for (var chunk:ByteArray; (chunk = encoder.nextChunk()) != null;) send(chunk);
 * });
 * </pre>
 */
public class PcmEncoder {
    private static const ZERO_CROSSINGS:int = 16;
    private static const STEPS:int = 512;
    private static const BETA:Number = 8;
    private static const CUTOFF:Number = 0.46;
    private static var kernel:Array;

    private var _inputRate:int;
    private var _outputRate:int;
    private var _chunkBytes:int;
    private var bandwidth:Number;
    private var halfWidth:Number;
    // Sample positions are whole Numbers (exact to 2^53: millennia of
    // audio); the next output's time is nextBase + nextPhase / outputRate
    // input samples, kept as a whole part and an exact remainder so that the
    // filter sees the same fractions however long the stream has run.
    private var history:Array = [];
    private var historyStart:Number = 0;
    private var received:Number = 0;
    private var nextBase:Number = 0;
    private var nextPhase:int = 0;
    private var pending:ByteArray = newPcm();
    private var finished:Boolean;

    /**
     * The sample rate in Hz of a <code>Microphone.rate</code> (kHz as the
     * runtime gives it: 5, 8, 11, 22 or 44); 0 for any other value.
     */
    public static function microphoneRate(rateKHz:int):int {
        switch (rateKHz) {
            case 5: return 5512;
            case 8: return 8000;
            case 11: return 11025;
            case 22: return 22050;
            case 44: return 44100;
        }
        return 0;
    }

    /**
     * @param inputRate the samples' rate in Hz (see <code>microphoneRate</code>).
     * @param outputRate the transcriber's rate in Hz (the request's <code>sampleRate</code>).
     * @param chunkMilliseconds the duration of each chunk.
     * @throws RangeError for a rate or duration that is not positive, or a
     * chunk of less than one sample.
     */
    public function PcmEncoder(inputRate:int, outputRate:int = 16000, chunkMilliseconds:int = 100) {
        if (inputRate <= 0 || outputRate <= 0 || chunkMilliseconds <= 0) throw new RangeError("PcmEncoder: rates and the chunk duration must be positive");
        _inputRate = inputRate;
        _outputRate = outputRate;
        _chunkBytes = 2 * Math.round(outputRate * chunkMilliseconds / 1000);
        if (_chunkBytes == 0) throw new RangeError("PcmEncoder: a chunk must hold at least one sample");
        // In cycles per input sample.
        bandwidth = 2 * CUTOFF * Math.min(1, outputRate / inputRate);
        halfWidth = ZERO_CROSSINGS / bandwidth;
        if (kernel == null) kernel = makeKernel();
    }

    public function get inputRate():int { return _inputRate; }
    public function get outputRate():int { return _outputRate; }
    /** The size of every chunk but possibly the last: 2 bytes per sample. */
    public function get chunkBytes():int { return _chunkBytes; }

    /**
     * Takes the 32-bit floats from <code>samples</code>' position to its end
     * (read in its own byte order, as <code>SampleDataEvent.data</code> is).
     * @throws flash.errors.IllegalOperationError after <code>finish()</code>.
     */
    public function write(samples:ByteArray):void {
        if (finished) throw new IllegalOperationError("PcmEncoder: finish() was called; make a new encoder");
        while (samples.bytesAvailable >= 4) {
            var x:Number = samples.readFloat();
            history.push(x == x ? x : 0);
            received++;
        }
        produce(false);
    }

    /** Ends the stream: the samples still in the filter become output, the last of them a chunk that may be shorter. */
    public function finish():void {
        if (finished) return;
        finished = true;
        produce(true);
    }

    /**
     * The next chunk: exactly <code>chunkBytes</code> bytes, little-endian,
     * position 0; after <code>finish()</code>, once fewer remain, the rest
     * as a last chunk that may be shorter; null when none is ready.
     */
    public function nextChunk():ByteArray {
        var size:int = Math.min(_chunkBytes, pending.bytesAvailable);
        if (size == 0 || (size < _chunkBytes && !finished)) return null;
        var chunk:ByteArray = newPcm();
        chunk.writeBytes(pending, pending.position, size);
        pending.position += size;
        chunk.position = 0;
        if (pending.position >= 65536 || pending.bytesAvailable == 0) {
            var rest:ByteArray = newPcm();
            if (pending.bytesAvailable > 0) rest.writeBytes(pending, pending.position, pending.bytesAvailable);
            rest.position = 0;
            pending = rest;
        }
        return chunk;
    }

    /**
     * @private The next output sample at the time of input sample
     * <code>inputSample</code>, with silence before it; only before the
     * first write. That is what writing that many samples of silence and
     * taking all their output would give when <code>inputSample</code> is a
     * multiple of the resampling period (<code>inputRate</code> divided by
     * the greatest common divisor of the two rates); for other counts a real
     * stream's next output falls between input samples.
     */
    encoder_position function startAt(inputSample:Number):void {
        received = historyStart = nextBase = inputSample;
        nextPhase = 0;
    }

    /** Whether <code>finish()</code> was called and every chunk has been taken. */
    public function get done():Boolean {
        return finished && pending.bytesAvailable == 0;
    }

    private static function newPcm():ByteArray {
        var bytes:ByteArray = new ByteArray();
        bytes.endian = Endian.LITTLE_ENDIAN;
        return bytes;
    }

    // Output samples whose inputs have all arrived; at the end, every output
    // up to the last input's time, with silence past it.
    private function produce(atEnd:Boolean):void {
        var readAt:uint = pending.position;
        pending.position = pending.length;
        var passThrough:Boolean = _inputRate == _outputRate;
        var reach:Number = atEnd || passThrough ? 0 : halfWidth;
        // Compared as offsets from nextBase: whole Numbers subtract exactly.
        while (nextPhase / _outputRate + reach < received - nextBase) {
            pending.writeShort(toPcm(passThrough ? sampleAt(nextBase) : interpolate(nextBase, nextPhase / _outputRate)));
            nextPhase += _inputRate;
            nextBase += Math.floor(nextPhase / _outputRate);
            nextPhase %= _outputRate;
        }
        pending.position = readAt;
        // Inputs before the next output's window are not needed any more.
        var needed:Number = nextBase + Math.floor(nextPhase / _outputRate - halfWidth) - 1;
        if (needed - historyStart > 4096) {
            var drop:Number = needed - historyStart;
            history.splice(0, drop);
            historyStart += drop;
        }
    }

    private function sampleAt(index:Number):Number {
        var i:Number = index - historyStart;
        return i >= 0 && i < history.length ? history[i] : 0;
    }

    // The output at base + fraction input samples, from the inputs within
    // the kernel's reach; taps are numbered from base.
    private function interpolate(base:Number, fraction:Number):Number {
        var firstTap:int = Math.ceil(fraction - halfWidth);
        var lastTap:int = Math.floor(fraction + halfWidth);
        var sum:Number = 0;
        var weights:Number = 0;
        for (var n:int = firstTap; n <= lastTap; n++) {
            var u:Number = Math.abs(fraction - n) * bandwidth * STEPS;
            var k:int = int(u);
            if (k >= ZERO_CROSSINGS * STEPS) continue;
            var w:Number = kernel[k] + (kernel[k + 1] - kernel[k]) * (u - k);
            sum += w * sampleAt(base + n);
            weights += w;
        }
        return weights != 0 ? sum / weights : 0;
    }

    private static function toPcm(x:Number):int {
        if (x >= 1) return 32767;
        if (x <= -1) return -32767;
        // Halves away from zero, the same on both sides.
        return x >= 0 ? Math.round(x * 32767) : -Math.round(-x * 32767);
    }

    // The windowed sinc over 0..ZERO_CROSSINGS zero crossings, STEPS points
    // each, one extra point for interpolating at the end.
    private static function makeKernel():Array {
        var table:Array = [];
        var i0Beta:Number = besselI0(BETA);
        var end:int = ZERO_CROSSINGS * STEPS;
        for (var i:int = 0; i <= end + 1; i++) {
            var x:Number = i / STEPS;
            var sinc:Number = i == 0 ? 1 : Math.sin(Math.PI * x) / (Math.PI * x);
            var r:Number = Math.min(1, x / ZERO_CROSSINGS);
            table.push(i > end ? 0 : sinc * besselI0(BETA * Math.sqrt(1 - r * r)) / i0Beta);
        }
        return table;
    }

    private static function besselI0(x:Number):Number {
        var sum:Number = 1;
        var term:Number = 1;
        for (var k:int = 1; k < 50 && term > 1e-12 * sum; k++) {
            term *= (x / (2 * k)) * (x / (2 * k));
            sum += term;
        }
        return sum;
    }
}
}
