package {
import callandtranscribe.call.JoinSettings;
import callandtranscribe.transcription.TranscriptionStream;
import fakes.NativeSide;
import flash.utils.ByteArray;
import mirelta.Mirelta;
import quillora.Quillora;

/**
 * node index.js
 * What the sample hands the extensions, against their fakes: the chunks of a
 * transcription marked first, middle and last, and the join's arguments in
 * their places. The screens themselves need the runtime.
 */
public class SampleTests {
    public function SampleTests() {
        NativeSide.insideCall = true;
        chunkPositions();
        refusedAudio();
        joinArguments();
        Check.finish("Sample");
    }

    private static function chunk(bytes:int):ByteArray {
        var b:ByteArray = new ByteArray();
        for (var i:int = 0; i < bytes; i++) b.writeByte(i);
        return b;
    }

    // "position:byteCount" per sendSyncAudio, and the other calls by name.
    private static function sent(native:NativeSide):String {
        var out:Array = [];
        for each (var entry:Object in native.log) {
            if (entry.name == "sendSyncAudio") out.push(entry.args[2] + ":" + entry.args[1]);
            else if (entry.name != "setDebug") out.push(entry.name);
        }
        return out.join(" ");
    }

    private function chunkPositions():void {
        Check.section("a transcription's chunks are marked first, middle, last, then the request goes back");
        // Chunk sizes per run, and what the extension must have been handed.
        var cases:Array = [
            [[], "create disposeTranscriberSyncRequest"],
            [[200], "create 2:200 disposeTranscriberSyncRequest"],
            [[200, 200], "create 1:200 2:200 disposeTranscriberSyncRequest"],
            [[200, 200, 200, 64], "create 1:200 0:200 0:200 2:64 disposeTranscriberSyncRequest"]
        ];
        for each (var c:Array in cases) {
            var native:NativeSide = new NativeSide();
            native.answers.createNlsTranscriberSyncRequest = true;
            native.answers.sendSyncAudio = 0;
            NativeSide.register("Quillora", native);
            var speech:Quillora = new Quillora();
            var stream:TranscriptionStream = new TranscriptionStream(speech);
            Check.same(stream.begin("key", "token"), true, "begin");
            for each (var bytes:int in c[0]) stream.send(chunk(bytes));
            Check.same(stream.end(), 0, "end's answer");
            Check.same(sent(native).replace("createNlsTranscriberSyncRequest", "create"), c[1], c[0].length + " chunks");
            Check.same(stream.open, false, "closed after end");
            var create:Array = native.log[0].args as Array;
            Check.same([create[0], create[1], create[2], create[3]].join(","), "key,token,pcm," + TranscriptionStream.SAMPLE_RATE,
                "the request is for 16-bit PCM at the rate the encoder makes");
            // One context for all instances: this one goes before the next side.
            speech.dispose();
        }
        Check.same(TranscriptionStream.SAMPLE_RATE, 16000, "the transcriber's usual rate");
    }

    private function refusedAudio():void {
        Check.section("audio refused, or no request: nothing more is sent");
        var native:NativeSide = new NativeSide();
        NativeSide.register("Quillora", native);
        var speech:Quillora = new Quillora();
        var stream:TranscriptionStream = new TranscriptionStream(speech);
        native.answers.createNlsTranscriberSyncRequest = false;
        Check.same(stream.begin("key", "token"), false, "no request");
        Check.same(stream.send(chunk(10)), Quillora.NO_REQUEST, "send without a request");
        Check.same(stream.end(), Quillora.NO_REQUEST, "end without a request");
        Check.same(sent(native), "createNlsTranscriberSyncRequest", "nothing sent, nothing given back");

        native.answers.createNlsTranscriberSyncRequest = true;
        native.answers.sendSyncAudio = -10;
        native.log = [];
        stream.begin("key", "token");
        stream.send(chunk(10));
        Check.same(stream.send(chunk(10)), -10, "the refusal reaches the caller");
        stream.cancel();
        Check.same(stream.send(chunk(10)), Quillora.NO_REQUEST, "send after cancel");
        Check.same(sent(native), "createNlsTranscriberSyncRequest 1:10 disposeTranscriberSyncRequest", "cancel sends nothing held");
        speech.dispose();
    }

    private function joinArguments():void {
        Check.section("the join's texts, timestamp and addresses in their places");
        var native:NativeSide = new NativeSide();
        NativeSide.register("Mirelta", native);
        native.answers.joinChannel = true;
        var s:JoinSettings = new JoinSettings();
        s.userId = "u1";
        s.channel = "room";
        s.appId = "app";
        s.nonce = "n";
        s.token = "tok";
        s.timestamp = 1700000000;
        s.gslb = "a,b";
        Check.same(s.joinWith(new Mirelta()), true, "joinChannel's answer");
        var args:Array = native.log[native.log.length - 1].args as Array;
        Check.same(Check.show(args), Check.show(["u1", "room", "app", "u1", "n", "tok", 1700000000, "a,b"]), "joinChannel arguments");
        s.userId = "";
        Check.isTrue(s.problem() != null, "no user id");
        s.userId = "u1";
        s.channel = "";
        Check.isTrue(s.problem() != null, "no channel");
        s.channel = "room";
        Check.same(s.problem(), null, "user id and channel suffice");
    }
}
}
