package {
import bridge.Bridge;
import bridge.Speech;
import fakes.NativeSide;
import flash.errors.IllegalOperationError;
import flash.utils.ByteArray;
import flash.utils.Endian;
import quillora.FieldTables;
import quillora.PcmEncoder;
import quillora.Quillora;
import quillora.TranscriptionEvent;

/**
 * node index.js <docs/actionscript-reference.md>
 * The Quillora library on the built extension through the bridge (a pure
 * ActionScript native side only for answers of other kinds, other level
 * shapes and unknown codes), and the PCM encoder against sines.
 */
public class QuilloraTests {
    public static const CODES:Array = ["TaskFailed", "TranscriptionStarted", "SentenceBegin", "TranscriptionResultChanged",
        "SentenceEnd", "TranscriptionCompleted", "Close"];
    private var functions:Array;
    private var wrappers:WrapperChecks;

    public function QuilloraTests() {
        functions = Bridge.functionTable("Quillora");
        wrappers = new WrapperChecks(Check.readText(Check.argument(0)), "## Quillora functions");
        Speech.reset();
        wrapperMethods();
        results();
        otherKinds();
        lifecycle();
        events();
        unknownCodes();
        badLevels();
        Run.test("each event field's getter declares the type of the kind its table reads", [function ():void {
            Declared.checkKinds(FieldTables.kinds());
        }]);
        Run.test("PcmEncoder: Microphone rates and arguments", [encoderRates]);
        Run.test("PcmEncoder: sines at every Microphone rate to 16 kHz", [encoderSines]);
        Run.test("PcmEncoder: tones above 8 kHz do not fold back", [encoderAliasing]);
        Run.test("PcmEncoder: chunks of exactly the chosen duration", [encoderChunks]);
        Run.test("PcmEncoder: chunks of chunkBytes but the last, whatever the order of writes, reads and finish()", [encoderChunkOrder]);
        Run.test("PcmEncoder: clipping at -1.0 and 1.0", [encoderClipping]);
        Run.start("Quillora");
    }

    /** Runs `body` with the extension's diagnostic lines captured. */
    private static function quietly(body:Function):* {
        Bridge.captureOutput();
        try {
            return body();
        } finally {
            Bridge.capturedOutput();
        }
    }

    private static function request(q:Quillora):Boolean {
        return q.createNlsTranscriberSyncRequest("key", "token", "pcm", 16000, true, true, false, "", "", 800);
    }

    private function wrapperMethods():void {
        Run.test("every native function has its typed method", [function ():void {
            Check.same(functions.length, 5, "functions in the extension's table");
            quietly(function ():void {
                var q:Quillora = new Quillora();
                wrappers.check(q, Quillora, Bridge.record, functions, ["dispose", "finish"]);
                q.dispose();
            });
            Bridge.stopRecording();
        }]);
    }

    private function results():void {
        Run.test("what the speech SDK answers comes back typed", [function ():void {
            Speech.reset();
            quietly(function ():void {
                var q:Quillora = new Quillora();
                Check.same(q.sendSyncAudio(new ByteArray(), 0, Quillora.FIRST_CHUNK, false), Quillora.NO_REQUEST, "sendSyncAudio without a request");
                Speech.setCreateFails(true);
                Check.same(request(q), false, "no request when the SDK makes none");
                Speech.setCreateFails(false);
                Check.same(request(q), true, "a request");
                Speech.setSendResult(-10);
                var audio:ByteArray = new ByteArray();
                audio.length = 320;
                Check.same(q.sendSyncAudio(audio, 320, Quillora.FIRST_CHUNK, false), -10, "the SDK's refusal");
                Check.same(q.sendSyncAudio(audio, 321, Quillora.MIDDLE_CHUNK, false), Quillora.BAD_AUDIO, "more bytes than the audio holds");
                Check.same(q.disposeTranscriberSyncRequest(), true, "the request given back");
                Check.same(q.disposeTranscriberSyncRequest(), false, "none held any more");
                Check.same(Speech.liveRequests() + " " + Speech.misuse(), "0 0", "requests left, and misuse of the SDK");
                q.dispose();
            });
        }]);
    }

    private function otherKinds():void {
        var native:NativeSide = new NativeSide();
        Run.test("results of other kinds come back as the typed default", [function ():void {
            NativeSide.register("Quillora", native);
            var q:Quillora = new Quillora();
            native.answers.sendSyncAudio = null;
            Check.same(q.sendSyncAudio(new ByteArray(), 0, 1, false), 0, "sendSyncAudio answering nothing");
            native.answers.isSupported = "true";
            Check.same(q.isSupported(), false, "a String is not a Boolean");
            q.dispose();
            NativeSide.unregister("Quillora");
        }]);
    }

    private function lifecycle():void {
        var q:Quillora;
        var log:Array;
        Run.test("available, dispose and a disposed instance", [function ():void {
            Bridge.setAbsent("Quillora", true);
            Check.same(Quillora.available, false, "available without the extension");
            Check.throws(function ():void { new Quillora(); }, IllegalOperationError, "new Quillora() without the extension");
            Bridge.setAbsent("Quillora", false);
            Check.same(Quillora.available, true, "available with the extension");
            Speech.reset();
            q = new Quillora();
            quietly(function ():void { request(q); });
            log = Bridge.record();
            quietly(function ():void { q.dispose(); });
            Check.same(log.map(function (c:Object, i:int, a:Array):String { return c.name; }).join(","),
                "disposeTranscriberSyncRequest,ExtensionContext.dispose", "dispose gives the request back, then the context");
            Check.same(Speech.liveRequests(), 0, "no request left");
            q.dispose();
            Check.same(log.length, 2, "a second dispose does nothing");
            wrappers.disposedThrows(q, log, functions);
            Bridge.stopRecording();
        }]);
    }

    // The SDK's events: every type, texts with the separator, extreme numbers.
    private static function recognised():Array {
        var r:Array = [];
        for (var type:int = -1; type <= 15; type++) r.push([type, "t1", "ok", 2, 960, 420, 0.95]);
        r.push(["SentenceBegin", "", "", -2147483648, 2147483647, 0, 0]);
        r.push(["TranscriptionResultChanged", "a||b", "", -1, 0, 0, 0]);
        r.push(["TranscriptionResultChanged", "t2", "x||y", 0, -5, 0, 0]);
        for each (var confidence:Number in [1.0, 1e-07, 0.5, 0.0]) r.push(["SentenceEnd", "t3", "a||b||c", 4, 100, -20, confidence]);
        r.push(["SentenceEnd", "t4", "", 2147483647, -2147483648, 2147483647, 123456.0]);
        return r;
    }

    // The published SDK's numbers, and the names.
    private static const RAISED:Object = {0: "TaskFailed", 4: "TranscriptionStarted", 5: "SentenceBegin",
        6: "TranscriptionResultChanged", 7: "SentenceEnd", 8: "TranscriptionCompleted", 13: "Close",
        SentenceBegin: "SentenceBegin", TranscriptionResultChanged: "TranscriptionResultChanged", SentenceEnd: "SentenceEnd"};

    private static function expected(r:Array, code:String):Object {
        var e:Object = {};
        if (code == "SentenceBegin" || code == "TranscriptionResultChanged" || code == "SentenceEnd") {
            e.taskId = r[1];
            e.sentenceIndex = r[3];
            // The published SDK reads no time for an intermediate result.
            e.sentenceTime = code == "TranscriptionResultChanged" ? -1 : r[4];
        }
        if (code == "TranscriptionResultChanged" || code == "SentenceEnd") e.result = r[2];
        if (code == "SentenceEnd") {
            e.sentenceBeginTime = r[5];
            e.confidence = r[6];
        }
        return e;
    }

    private function events():void {
        var q:Quillora;
        var catcher:Catcher;
        var codes:Array = [];
        var steps:Array = [function ():void {
            Speech.reset();
            q = new Quillora();
            catcher = new Catcher(q, CODES.concat([TranscriptionEvent.UNKNOWN_STATUS]));
            quietly(function ():void {
                request(q);
                // The task runs: middle chunks raise only what is queued.
                var first:ByteArray = new ByteArray();
                first.length = 2;
                q.sendSyncAudio(first, 2, Quillora.FIRST_CHUNK, false);
            });
        }, function ():void {
            Check.same(catcher.take().map(function (e:TranscriptionEvent, i:int, a:Array):String { return e.code; }).join(","),
                "TranscriptionStarted", "the first chunk starts the task");
        }];
        for each (var r:Array in recognised()) steps.push(sendStep(r, function ():Quillora { return q; }),
            checkStep(r, function ():Catcher { return catcher; }, codes));
        steps.push(function ():void {
            Check.same(codes.length, 7, "codes the extension raised: " + codes.join(" "));
            catcher.stop();
            quietly(function ():void { q.dispose(); });
        });
        Run.test("every event of the speech SDK arrives as its typed event", steps);
    }

    private static function sendStep(r:Array, q:Function):Function {
        return function ():void {
            Speech.queueEvents([{type: r[0], taskId: r[1], result: r[2], sentenceIndex: r[3], sentenceTime: r[4],
                sentenceBeginTime: r[5], confidence: r[6]}]);
            var audio:ByteArray = new ByteArray();
            audio.length = 2;
            quietly(function ():void { q().sendSyncAudio(audio, 2, Quillora.MIDDLE_CHUNK, false); });
        };
    }

    private static function checkStep(r:Array, catcher:Function, codes:Array):Function {
        return function ():void {
            var caught:Array = catcher().take();
            var code:String = RAISED[r[0]];
            var what:String = "event " + JSON.stringify(r);
            Check.same(caught.length, code == null ? 0 : 1, what + ": events");
            if (caught.length != 1 || code == null) return;
            var e:TranscriptionEvent = caught[0];
            if (codes.indexOf(e.code) < 0) codes.push(e.code);
            what += " -> " + e.code + " " + JSON.stringify(e.level);
            Check.same(e.type + " " + e.code, code + " " + code, what + ": type and code");
            var expect:Object = expected(r, code);
            for (var field:String in expect) Check.same(Object(e)[field], expect[field], what + ": " + field);
            Declared.checkFields(TranscriptionEvent, expect, what);
        };
    }

    private static function fakeSteps(rows:Array, check:Function):Array {
        return FakeSteps.of("Quillora", function ():Quillora { return new Quillora(); }, CODES.concat([TranscriptionEvent.UNKNOWN_STATUS]), rows, check);
    }

    private function unknownCodes():void {
        Run.test("a code the library does not know is dispatched as unknownStatus, kept raw",
            fakeSteps([["Started", "a||1"], ["toString", "a||1"], ["", "a||1"]], function (caught:Array, row:Array):void {
                Check.same(caught.length == 1 ? caught[0].type + " " + caught[0].code + " " + caught[0].level : null,
                    TranscriptionEvent.UNKNOWN_STATUS + " " + row[0] + " " + row[1], "code " + Check.show(row[0]) + " is unknown, kept raw");
            }));
    }

    private function badLevels():void {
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
        Run.test("levels with missing, extra or unreadable fields never throw", fakeSteps(rows, function (caught:Array, row:Array):void {
            var what:String = row[0] + " " + Check.show(row[1]);
            Check.same(caught.length == 1 ? caught[0].type : null, row[0], what + ": one typed event");
            if (caught.length != 1) return;
            Check.same(caught[0].level, row[1], what + ": raw level");
            for (var field:String in row[2]) Check.same(caught[0][field], row[2][field], what + ": " + field);
        }));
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

    // Each row: input rate, output rate, chunk ms, input samples, piece size
    // (0: one write), and when chunks are read: "end" only after finish(),
    // "each" after every write and after finish().
    private function encoderChunkOrder():void {
        var rows:Array = [
            [16000, 16000, 100, 16000, 0, "end"], [16000, 16000, 100, 48000, 0, "end"], [22050, 8000, 100, 22050, 0, "end"],
            [44100, 16000, 100, 44100, 2048, "end"], [8000, 16000, 100, 2407, 0, "each"], [8000, 16000, 100, 2407, 2048, "each"]
        ];
        // Draining after every write: a few lengths around two chunks per rate.
        for each (var rate:int in [5512, 8000, 11025, 22050, 44100]) {
            for (var n:int = Math.floor(rate / 5) - 24; n <= Math.floor(rate / 5) + 24; n += 3) rows.push([rate, 16000, 100, n, 512, "each"]);
        }
        for each (var row:Array in rows) {
            var e:PcmEncoder = new PcmEncoder(row[0], row[1], row[2]);
            var what:String = row.join(" ");
            var sizes:Array = [];
            var input:Array = sine(row[0], 300, 0.2, row[3] / row[0]).slice(0, row[3]);
            var piece:int = row[4] == 0 ? input.length : row[4];
            for (var at:int = 0; at < input.length; at += piece) {
                e.write(floats(input.slice(at, at + piece)));
                if (row[5] == "each") drain(e, [], sizes);
            }
            e.finish();
            drain(e, [], sizes);
            var total:int = 2 * Math.ceil(input.length * row[1] / row[0]);
            var whole:int = Math.floor(total / e.chunkBytes);
            var expected:Array = [];
            for (var i:int = 0; i < whole; i++) expected.push(e.chunkBytes);
            if (total > whole * e.chunkBytes) expected.push(total - whole * e.chunkBytes);
            Check.same(sizes.join(" "), expected.join(" "), what + ": chunk sizes");
        }
    }

    private function encoderClipping():void {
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
