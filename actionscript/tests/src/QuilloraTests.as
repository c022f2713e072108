package {
import bridge.Bridge;
import fakes.NativeSide;
import flash.errors.IllegalOperationError;
import flash.events.StatusEvent;
import flash.utils.ByteArray;
import flash.utils.Endian;
import quillora.PcmEncoder;
import quillora.Quillora;
import quillora.TranscriptionEvent;

/**
 * node index.js <quillora.json> <docs/actionscript-reference.md>
 * The Quillora library against the fixtures the built extension wrote, and
 * the PCM encoder against sines.
 */
public class QuilloraTests {
    private var fixture:Object;
    private var native:NativeSide;
    private var wrappers:WrapperChecks;

    public function QuilloraTests() {
        NativeSide.insideCall = true;
        fixture = Check.readJson(Check.argument(0));
        wrappers = new WrapperChecks(Check.readText(Check.argument(1)), "## Quillora functions");
        Check.section("every native function has its typed method");
        wrappers.check(fresh(), Quillora, native, fixture.functions, ["dispose"]);
        results();
        lifecycle();
        events();
        badLevels();
        encoderRates();
        encoderSines();
        encoderAliasing();
        encoderChunks();
        encoderClipping();
        Check.finish("Quillora");
    }

    private function fresh():Quillora {
        native = new NativeSide();
        NativeSide.register("Quillora", native);
        return new Quillora();
    }

    private function results():void {
        Check.section("results come back typed");
        var q:Quillora = fresh();
        native.answers.sendSyncAudio = -90001;
        Check.same(q.sendSyncAudio(new ByteArray(), 0, 1, false), Quillora.NO_REQUEST, "sendSyncAudio without a request");
        native.answers.sendSyncAudio = null;
        Check.same(q.sendSyncAudio(new ByteArray(), 0, 1, false), 0, "sendSyncAudio answering nothing");
        native.answers.createNlsTranscriberSyncRequest = false;
        Check.same(q.createNlsTranscriberSyncRequest("k", "t", "pcm", 16000, true, true, false, "", "", 800), false, "no request");
        native.answers.createNlsTranscriberSyncRequest = true;
        Check.same(q.createNlsTranscriberSyncRequest("k", "t", "pcm", 16000, true, true, false, "", "", 800), true, "a request");
        native.answers.isSupported = "true";
        Check.same(q.isSupported(), false, "a String is not a Boolean");
    }

    private function lifecycle():void {
        Check.section("available, dispose and a disposed instance");
        NativeSide.unregister("Quillora");
        Bridge.setAbsent("Quillora", true);
        Check.same(Quillora.available, false, "available without the extension");
        Check.throws(function ():void { new Quillora(); }, IllegalOperationError, "new Quillora() without the extension");
        var q:Quillora = fresh();
        Check.same(Quillora.available, true, "available with the extension");
        native.log = [];
        q.dispose();
        Check.same(native.names().join(","), "disposeTranscriberSyncRequest,ExtensionContext.dispose",
            "dispose gives the request back, then the context");
        Check.same(native.contexts[0].hasEventListener(StatusEvent.STATUS), false, "dispose takes its listener off the context");
        q.dispose();
        Check.same(native.log.length, 2, "a second dispose does nothing");
        wrappers.disposedThrows(q, native, fixture.functions);
    }

    private function raiseAndCatch(q:Quillora, code:String, level:String):Array {
        return Raised.catchAll(q, native, code, level, TranscriptionEvent.UNKNOWN_STATUS);
    }

    private function events():void {
        Check.section("every level the extension raised parses into its typed fields");
        var q:Quillora = fresh();
        var codes:Array = [];
        var list:Array = fixture.events.filter(function (e:Object, i:int, a:Array):Boolean { return e.raised; });
        for (var i:int = 0; i < list.length; i++) {
            var f:Object = list[i];
            var what:String = f.code + " " + Check.show(f.level);
            if (codes.indexOf(f.code) < 0) codes.push(f.code);
            var caught:Array = raiseAndCatch(q, f.code, f.level);
            Check.same(caught.length, 1, what + ": events");
            if (caught.length != 1) continue;
            var e:TranscriptionEvent = caught[0];
            Check.same(e.type + " " + e.code, f.code + " " + f.code, what + ": type and code");
            Check.same(e.level, f.level, what + ": raw level");
            for (var field:String in f.expect) Check.same(Object(e)[field], f.expect[field], what + ": " + field);
            Declared.checkFields(TranscriptionEvent, f.expect, what);
        }
        Check.same(codes.length, 7, "codes the extension raised: " + codes.join(" "));
        for each (var odd:String in ["Started", "toString", ""]) {
            var c:Array = raiseAndCatch(q, odd, "a||1");
            Check.same(c.length == 1 ? c[0].type + " " + c[0].code + " " + c[0].level : null,
                TranscriptionEvent.UNKNOWN_STATUS + " " + odd + " a||1", "code " + Check.show(odd) + " is unknown, kept raw");
        }
    }

    private function badLevels():void {
        Check.section("levels with missing, extra or unreadable fields never throw");
        var q:Quillora = fresh();
        var rows:Array = [
            ["SentenceBegin", "", {taskId: "", sentenceIndex: 0, sentenceTime: 0}],
            ["SentenceBegin", "t||1", {taskId: "t", sentenceIndex: 1, sentenceTime: 0}],
            ["SentenceBegin", "t||x||5||6", {taskId: "t||x", sentenceIndex: 5, sentenceTime: 6}],
            ["TranscriptionResultChanged", "a||b||1||2||c||d", {taskId: "a||b", sentenceIndex: 1, sentenceTime: 2, result: "c||d"}],
            ["TranscriptionResultChanged", "t||1||2||", {result: ""}],
            ["SentenceEnd", "t||1||2||ok||3", {result: "ok", sentenceBeginTime: 3, confidence: NaN}],
            ["SentenceEnd", "t||1||2||ok||3||high", {sentenceBeginTime: 3, confidence: NaN}],
            ["SentenceEnd", "t||1||2||a||b||3||0.5", {result: "a||b", sentenceBeginTime: 3, confidence: 0.5}],
            ["SentenceEnd", "t||2147483648||2||ok||3||1e-07", {sentenceIndex: 0, confidence: 1e-7}],
            ["TaskFailed", "unexpected||text", {taskId: "", result: ""}],
            ["Close", "event", {sentenceIndex: 0}]
        ];
        for (var r:int = 0; r < rows.length; r++) {
            var got:Array = raiseAndCatch(q, rows[r][0], rows[r][1]);
            var what:String = rows[r][0] + " " + Check.show(rows[r][1]);
            Check.same(got.length == 1 ? got[0].type : null, rows[r][0], what + ": one typed event");
            if (got.length != 1) continue;
            Check.same(got[0].level, rows[r][1], what + ": raw level");
            for (var field:String in rows[r][2]) Check.same(got[0][field], rows[r][2][field], what + ": " + field);
        }
    }

    // --- the encoder

    private static const RATES:Array = [5512, 8000, 11025, 22050, 44100];

    private static function floats(samples:Array):ByteArray {
        var bytes:ByteArray = new ByteArray();
        for (var i:int = 0; i < samples.length; i++) bytes.writeFloat(samples[i]);
        bytes.position = 0;
        return bytes;
    }

    private static function sine(rate:int, frequency:Number, amplitude:Number, seconds:Number):Array {
        var out:Array = [];
        for (var i:int = 0; i < Math.round(rate * seconds); i++) out.push(amplitude * Math.sin(2 * Math.PI * frequency * i / rate));
        return out;
    }

    // Writes in pieces of the given sizes, round and round; returns every
    // sample of every chunk, after finish().
    private static function encode(encoder:PcmEncoder, samples:Array, pieces:Array, sizes:Array = null):Array {
        var at:int = 0;
        var out:Array = [];
        for (var p:int = 0; at < samples.length; p++) {
            var n:int = Math.min(pieces[p % pieces.length], samples.length - at);
            encoder.write(floats(samples.slice(at, at + n)));
            at += n;
            drain(encoder, out, sizes);
        }
        encoder.finish();
        drain(encoder, out, sizes);
        return out;
    }

    private static function drain(encoder:PcmEncoder, out:Array, sizes:Array):void {
        for (var chunk:ByteArray = encoder.nextChunk(); chunk != null; chunk = encoder.nextChunk()) {
            if (sizes != null) sizes.push(chunk.length);
            Check.same(chunk.endian + " " + chunk.position, Endian.LITTLE_ENDIAN + " 0", "a chunk ready to send");
            while (chunk.bytesAvailable >= 2) out.push(chunk.readShort());
        }
    }

    // Amplitude and phase of the best-fitting sine at `frequency`, and what
    // is left over (RMS), over samples [from, to).
    private static function fit(pcm:Array, rate:int, frequency:Number, from:int, to:int):Object {
        var s:Number = 0, c:Number = 0;
        for (var i:int = from; i < to; i++) {
            var w:Number = 2 * Math.PI * frequency * i / rate;
            s += pcm[i] * Math.sin(w);
            c += pcm[i] * Math.cos(w);
        }
        var n:int = to - from;
        var a:Number = 2 * s / n, b:Number = 2 * c / n;
        var residual:Number = 0;
        for (i = from; i < to; i++) {
            var w2:Number = 2 * Math.PI * frequency * i / rate;
            var e:Number = pcm[i] - a * Math.sin(w2) - b * Math.cos(w2);
            residual += e * e;
        }
        return {amplitude: Math.sqrt(a * a + b * b), phase: Math.atan2(b, a), residual: Math.sqrt(residual / n)};
    }

    private static function zeroCrossingFrequency(pcm:Array, rate:int, from:int, to:int):Number {
        var first:int = -1, last:int = -1, count:int = 0;
        for (var i:int = from + 1; i < to; i++) {
            if (pcm[i - 1] < 0 && pcm[i] >= 0) {
                if (first < 0) first = i; else count++;
                last = i;
            }
        }
        return count * rate / (last - first);
    }

    private static function firstDifference(a:Array, b:Array):int {
        for (var i:int = 0; i < Math.max(a.length, b.length); i++) if (a[i] !== b[i]) return i;
        return -1;
    }

    private function encoderRates():void {
        Check.section("PcmEncoder: Microphone rates and arguments");
        var rows:Array = [[5, 5512], [8, 8000], [11, 11025], [22, 22050], [44, 44100], [16, 0], [0, 0], [-8, 0]];
        for (var r:int = 0; r < rows.length; r++) Check.same(PcmEncoder.microphoneRate(rows[r][0]), rows[r][1], "Microphone.rate " + rows[r][0]);
        for each (var bad:Array in [[0, 16000, 100], [8000, 0, 100], [8000, 16000, 0], [8000, 16000, -5], [8000, 100, 1]]) {
            Check.throws(function ():void { new PcmEncoder(bad[0], bad[1], bad[2]); }, RangeError, "new PcmEncoder(" + bad + ")");
        }
        var done:PcmEncoder = new PcmEncoder(8000, 16000, 100);
        done.finish();
        Check.throws(function ():void { done.write(floats([0])); }, IllegalOperationError, "write after finish");
        Check.same(done.done, true, "a finished encoder without samples is done");
    }

    // Every Microphone rate to 16 kHz: frequency and amplitude kept, nothing
    // left over but what 16 bits and the filter leave, the same samples
    // whatever the pieces written, and no jump between neighbours larger
    // than the sine's own steepest step.
    private function encoderSines():void {
        Check.section("PcmEncoder: sines at every Microphone rate to 16 kHz");
        var amplitude:Number = 0.5;
        for (var r:int = 0; r < RATES.length; r++) {
            var rate:int = RATES[r];
            var frequency:Number = rate < 8000 ? 1000 : 3000;
            var input:Array = sine(rate, frequency, amplitude, 1);
            var whole:Array = encode(new PcmEncoder(rate, 16000, 100), input, [input.length]);
            var pieces:Array = encode(new PcmEncoder(rate, 16000, 20), input, [2048, 1, 333, 4096, 7]);
            var what:String = rate + " Hz -> 16000 Hz, " + frequency + " Hz";
            Check.same(whole.length, Math.ceil(input.length * 16000 / rate), what + ": samples out");
            Check.same(firstDifference(pieces, whole), -1, what + ": the same samples whatever the pieces written (first difference)");
            // The stream's first and last 50 ms meet silence beyond its ends.
            var f:Object = fit(whole, 16000, frequency, 800, whole.length - 800);
            var expected:Number = amplitude * 32767;
            Check.isTrue(Math.abs(f.amplitude / expected - 1) < 0.002, what + ": amplitude " + f.amplitude.toFixed(1) + " of " + expected.toFixed(1));
            Check.isTrue(f.residual / expected < 0.001, what + ": left over " + (20 * Math.log(f.residual / expected) / Math.LN10).toFixed(1) + " dB");
            Check.isTrue(Math.abs(f.phase) < 0.01, what + ": in time with the input, phase " + f.phase.toFixed(4));
            var measured:Number = zeroCrossingFrequency(whole, 16000, 800, whole.length - 800);
            Check.isTrue(Math.abs(measured / frequency - 1) < 0.001, what + ": frequency " + measured.toFixed(2));
            var steepest:Number = 2 * Math.PI * frequency / 16000 * expected;
            var jump:Number = 0;
            for (var i:int = 1; i < pieces.length; i++) jump = Math.max(jump, Math.abs(pieces[i] - pieces[i - 1]));
            Check.isTrue(jump <= steepest * 1.01 + 1, what + ": largest step " + jump + ", the sine's " + steepest.toFixed(1));
            Check.say("  " + what + ": amplitude x" + (f.amplitude / expected).toFixed(5) + ", left over " +
                (20 * Math.log(f.residual / expected) / Math.LN10).toFixed(1) + " dB, frequency " + measured.toFixed(2) + " Hz");
        }
    }

    // Above the output's Nyquist frequency a tone must not fold back.
    private function encoderAliasing():void {
        Check.section("PcmEncoder: tones above 8 kHz do not fold back");
        for each (var frequency:Number in [9000, 12000, 15000, 20000]) {
            var input:Array = sine(44100, frequency, 0.5, 0.5);
            var out:Array = encode(new PcmEncoder(44100, 16000, 100), input, [4096]);
            var rms:Number = 0;
            for (var i:int = 800; i < out.length - 800; i++) rms += out[i] * out[i];
            rms = Math.sqrt(rms / (out.length - 1600));
            var db:Number = 20 * Math.log(rms / (0.5 * 32767 / Math.SQRT2)) / Math.LN10;
            Check.isTrue(db < -60, "44100 Hz, " + frequency + " Hz tone: " + db.toFixed(1) + " dB");
            Check.say("  44100 Hz -> 16000 Hz, " + frequency + " Hz tone: " + db.toFixed(1) + " dB");
        }
    }

    private function encoderChunks():void {
        Check.section("PcmEncoder: chunks of exactly the chosen duration");
        var rows:Array = [[44100, 16000, 100, 3200], [8000, 16000, 40, 1280], [11025, 8000, 30, 480], [16000, 16000, 10, 320], [22050, 16000, 1, 32]];
        for (var r:int = 0; r < rows.length; r++) {
            var e:PcmEncoder = new PcmEncoder(rows[r][0], rows[r][1], rows[r][2]);
            var what:String = rows[r].slice(0, 3).join(" ");
            Check.same(e.chunkBytes, rows[r][3], what + ": chunk bytes");
            var sizes:Array = [];
            var input:Array = sine(rows[r][0], 440, 0.3, 0.37);
            var out:Array = encode(e, input, [1000, 17], sizes);
            var total:int = Math.ceil(input.length * rows[r][1] / rows[r][0]);
            Check.same(out.length, total, what + ": samples out");
            for (var i:int = 0; i < sizes.length - 1; i++) Check.same(sizes[i], rows[r][3], what + ": chunk " + i);
            Check.same(sizes[sizes.length - 1], total * 2 - (sizes.length - 1) * rows[r][3], what + ": the last chunk holds the rest");
            Check.same(e.done, true, what + ": done");
            Check.same(e.nextChunk(), null, what + ": nothing after the last chunk");
        }
    }

    private function encoderClipping():void {
        Check.section("PcmEncoder: clipping at -1.0 and 1.0");
        var out:Array = encode(new PcmEncoder(16000, 16000, 1), [1.5, -2, 1, -1, 0.5, -0.5, 0, NaN, 1e30, -1e30], [3]);
        Check.same(out.join(","), "32767,-32767,32767,-32767,16384,-16384,0,0,32767,-32767", "16 kHz passes through, clipped");
        var loud:Array = encode(new PcmEncoder(44100, 16000, 100), sine(44100, 1000, 1.5, 0.2), [4096]);
        var top:int = 0, bottom:int = 0;
        for (var i:int = 0; i < loud.length; i++) {
            top = Math.max(top, loud[i]);
            bottom = Math.min(bottom, loud[i]);
            if (i > 0 && Math.abs(loud[i] - loud[i - 1]) > 20000) { Check.fail("a loud sine wraps around at " + i); break; }
        }
        Check.same(top + " " + bottom, "32767 -32767", "a loud sine is clipped, not wrapped");
    }
}
}
