package {
import bridge.Bridge;
import bridge.Engine;
import bridge.Speech;
import callandtranscribe.call.JoinSettings;
import callandtranscribe.transcription.TranscriptionStream;
import flash.utils.ByteArray;
import mirelta.Mirelta;
import quillora.Quillora;

/**
 * node index.js
 * What the sample hands the extensions, through the bridge to the built
 * extensions: the chunks of a transcription marked first, middle and last as
 * the speech SDK received them, and the join's arguments in their places.
 * The screens themselves need the runtime.
 */
public class SampleTests {
    public function SampleTests() {
        chunkPositions();
        refusedAudio();
        joinArguments();
        Run.start("Sample");
    }

    private static function chunk(bytes:int):ByteArray {
        var b:ByteArray = new ByteArray();
        for (var i:int = 0; i < bytes; i++) b.writeByte(i);
        return b;
    }

    // What the speech SDK received: "position:byteCount" per chunk, and
    // the request's making and release.
    private static function sent():String {
        var out:Array = [];
        for each (var line:String in Speech.calls()) {
            var m:Object = /^#[0-9]+\.sendSyncAudio\(([0-9]+) bytes, ([0-9]+), /.exec(line);
            if (m != null) out.push(m[2] + ":" + m[1]);
            else if (line.indexOf("NlsClient::createTranscriberSyncRequest") == 0) out.push("create");
            else if (line.indexOf("NlsClient::releaseTranscriberSyncRequest") == 0) out.push("release");
        }
        return out.join(" ");
    }

    /** Runs `body` with the extensions' diagnostic lines captured. */
    private static function quietly(body:Function):void {
        Bridge.captureOutput();
        try {
            body();
        } finally {
            Bridge.capturedOutput();
        }
    }

    private function chunkPositions():void {
        // Chunk sizes per run, what the SDK must have received (positions 0
        // first, 1 middle, 2 last; a lone chunk goes first, and the library
        // ends the stream with an empty last one), and end()'s answer.
        var cases:Array = [
            [[], "create release", 0],
            [[200], "create 0:200 2:0 release", 200],
            [[200, 200], "create 0:200 2:200 release", 200],
            [[200, 200, 200, 64], "create 0:200 1:200 1:200 2:64 release", 64]
        ];
        Run.test("a transcription's chunks are marked first, middle, last, then the request goes back", [function ():void {
            for each (var c:Array in cases) {
                Speech.reset();
                var q:Quillora = new Quillora();
                var stream:TranscriptionStream = new TranscriptionStream(q);
                quietly(function ():void {
                    Check.same(stream.begin("key", "token"), true, "begin");
                    for each (var bytes:int in c[0]) stream.send(chunk(bytes));
                    Check.same(stream.end(), c[2], "end's answer: the bytes the SDK took");
                });
                Check.same(sent(), c[1], c[0].length + " chunks");
                Check.same(stream.open, false, "closed after end");
                var calls:String = Speech.calls().join("\n");
                Check.isTrue(calls.indexOf("#1.setFormat(\"pcm\")") >= 0 && calls.indexOf("#1.setSampleRate(" + TranscriptionStream.SAMPLE_RATE + ")") >= 0,
                    "the request is for 16-bit PCM at the rate the encoder makes");
                Check.isTrue(calls.indexOf("#1.setAppKey(\"key\")") >= 0 && calls.indexOf("#1.setToken(\"token\")") >= 0, "the key and token");
                quietly(function ():void { q.dispose(); });
            }
            Check.same(TranscriptionStream.SAMPLE_RATE, 16000, "the transcriber's usual rate");
        }]);
    }

    private function refusedAudio():void {
        Run.test("audio refused, or no request: nothing more is sent", [function ():void {
            Speech.reset();
            var q:Quillora = new Quillora();
            var stream:TranscriptionStream = new TranscriptionStream(q);
            Speech.setCreateFails(true);
            quietly(function ():void {
                Check.same(stream.begin("key", "token"), false, "no request");
                Check.same(stream.send(chunk(10)), Quillora.NO_REQUEST, "send without a request");
                Check.same(stream.end(), Quillora.NO_REQUEST, "end without a request");
            });
            Check.same(sent(), "create", "nothing sent, nothing given back");

            Speech.setCreateFails(false);
            Speech.setSendResult(-10);
            Speech.clearCalls();
            quietly(function ():void {
                stream.begin("key", "token");
                stream.send(chunk(10));
                Check.same(stream.send(chunk(10)), -10, "the refusal reaches the caller");
                stream.cancel();
                Check.same(stream.send(chunk(10)), Quillora.NO_REQUEST, "send after cancel");
            });
            Check.same(sent(), "create 0:10 2:0 release", "cancel sends nothing held; the library ends the stream");
            quietly(function ():void { q.dispose(); });
        }]);
    }

    private function joinArguments():void {
        Run.test("the join's texts, timestamp and addresses in their places", [function ():void {
            Engine.reset();
            var log:Array = Bridge.record();
            var m:Mirelta;
            quietly(function ():void {
                m = new Mirelta();
                m.sharedInstance("u1");
            });
            var s:JoinSettings = new JoinSettings();
            s.userId = "u1";
            s.channel = "room";
            s.appId = "app";
            s.nonce = "n";
            s.token = "tok";
            s.timestamp = 1700000000;
            s.gslb = "a,b";
            var joined:Boolean;
            quietly(function ():void { joined = s.joinWith(m); });
            Check.same(joined, true, "joinChannel's answer");
            var args:Array = log[log.length - 1].args as Array;
            Check.same(Check.show(args), Check.show(["u1", "room", "app", "u1", "n", "tok", 1700000000, "a,b"]), "joinChannel arguments");
            var calls:Array = Engine.calls().filter(function (c:String, i:int, a:Array):Boolean { return c.indexOf("joinChannel(") == 0; });
            Check.same(calls.length, 1, "joins the engine received");
            Check.isTrue(calls.length == 1 && calls[0].indexOf("\"room\"") >= 0 && calls[0].indexOf("\"tok\"") >= 0,
                "the engine's join holds the channel and token: " + calls[0]);
            Bridge.stopRecording();
            quietly(function ():void { m.dispose(); });
            s.userId = "";
            Check.isTrue(s.problem() != null, "no user id");
            s.userId = "u1";
            s.channel = "";
            Check.isTrue(s.problem() != null, "no channel");
            s.channel = "room";
            Check.same(s.problem(), null, "user id and channel suffice");
        }]);
    }
}
}
