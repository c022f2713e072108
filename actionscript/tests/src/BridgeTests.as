package {
import bridge.Bridge;
import bridge.Engine;
import bridge.Speech;
import fakes.NativeSide;
import flash.errors.IllegalOperationError;
import flash.events.StatusEvent;
import flash.external.ExtensionContext;
import flash.utils.ByteArray;

/**
 * node index.js
 * The bridge the other tests stand on: contexts made as the runtime makes
 * them, values of every kind both ways, and status events delivered later,
 * in order, never to a disposed context.
 */
public class BridgeTests {
    private var seen:Array = [];

    public function BridgeTests() {
        contexts();
        valueKinds();
        byteArrays();
        delivery();
        simulatedCall();
        fakeSide();
        Run.start("Bridge");
    }

    private function listen(context:ExtensionContext, into:Array):void {
        context.addEventListener(StatusEvent.STATUS, function (e:StatusEvent):void { into.push(e.code + " " + e.level); });
    }

    private function contexts():void {
        var first:ExtensionContext, second:ExtensionContext;
        var output:String;
        Run.test("contexts: an initializer per context, the finalizer on dispose, null for an unknown id", [
            function ():void {
                Check.same(ExtensionContext.createExtensionContext("Nowhere", ""), null, "an id the application does not name");
                Bridge.captureOutput();
                first = ExtensionContext.createExtensionContext("Rulebreaker", "one");
                second = ExtensionContext.createExtensionContext("Rulebreaker", "two");
                first.dispose();
                first.dispose();
                output = Bridge.capturedOutput();
            },
            function ():void {
                Check.same(output, "context initializer: data ours, type \"one\"\ncontext initializer: data ours, type \"two\"\n" +
                    "context finalizer: dispatch 0\n", "what the extension printed");
                Check.throws(function ():void { first.call("sum", 1); }, IllegalOperationError, "a call on a disposed context");
                Check.throws(function ():void { second.call("noSuchFunction"); }, ArgumentError, "a name not in the table");
                Check.same(second.call("functionData"), true, "the entry's function data reaches the function");
                Check.same(second.call("argumentCount", 1, null, "x"), 3, "every argument passed");
                second.dispose();
            }
        ]);
    }

    private function valueKinds():void {
        var context:ExtensionContext;
        Run.test("values: stored as AVM2 stores them, answered in their kinds", [
            function ():void {
                var rows:Array = [
                    [0, "int"], [-1, "int"], [2147483647, "int"], [-2147483648, "int"], [2147483648, "uint"],
                    [4294967295, "uint"], [4294967296, "Number"], [-2147483649, "Number"], [0.5, "Number"], [-0, "Number"],
                    [NaN, "Number"], [Infinity, "Number"], [true, "Boolean"], ["", "String"], [null, "Null"],
                    [undefined, "Null"], [[1, "a"], "Array"], [{a: 1}, "Object"], [new ByteArray(), "ByteArray"]
                ];
                var kinds:Array = Bridge.kinds(rows.map(function (r:Array, i:int, a:Array):* { return r[0]; }));
                for (var i:int = 0; i < rows.length; i++) Check.same(kinds[i], rows[i][1], Check.show(rows[i][0]));
                context = ExtensionContext.createExtensionContext("Rulebreaker", "");
                Check.same(context.call("sum", 2000000000, 100000000, 47), 2100000047, "int arguments, an int answer");
                Check.same(context.call("newString", "h\u00e9llo \u4e2d", 11), "h\u00e9llo \u4e2d", "a String both ways, in UTF-8");
                var kept:Array = context.call("callWhileHeld", new ByteArray(), 8, new ByteArray()) as Array;
                Check.isTrue(kept != null && kept.length == 9 && kept[0] === 0, "an Array of ints answered: " + Check.show(kept));
                // That call breaks rules on purpose.
                Bridge.clearViolations();
            },
            function ():void {
                var m:ExtensionContext = ExtensionContext.createExtensionContext("Mirelta", "");
                Engine.reset();
                Engine.setDesktopResolution(true, 1920, 1080);
                Engine.setNameList("getCameraList", 2, ["c1", "c2"], ["Front", "Back"]);
                Bridge.captureOutput();
                m.call("sharedInstance", "me");
                var resolution:Object = m.call("getDesktopResolution", "a", "b");
                var cameras:Object = m.call("getCameraList");
                var nothing:* = m.call("getVideoData", new ByteArray(), "nobody", 0);
                m.call("destroy");
                Bridge.capturedOutput();
                m.dispose();
                Check.same(JSON.stringify(resolution), "{\"width\":1920,\"height\":1080}", "an Object answered");
                Check.same(JSON.stringify(cameras), "[\"Front\",\"Back\"]", "an Array of Strings answered");
                Check.same(nothing, null, "no object answered: null");
                context.dispose();
            }
        ]);
    }

    private function byteArrays():void {
        var q:ExtensionContext, m:ExtensionContext;
        var sent:ByteArray, frame:ByteArray;
        Run.test("ByteArrays: bytes and length both ways", [
            function ():void {
                Speech.reset();
                q = ExtensionContext.createExtensionContext("Quillora", "");
                Bridge.captureOutput();
                q.call("createNlsTranscriberSyncRequest", "k", "t", "pcm", 16000, true, true, false, "", "", 800);
                sent = new ByteArray();
                for (var i:int = 0; i < 3200; i++) sent.writeByte(i * 7);
                sent.position = 5;
                q.call("sendSyncAudio", sent, 3200, 1, false);
                Bridge.capturedOutput();
                var chunks:Array = Speech.chunks();
                Check.same(chunks.length, 1, "chunks the SDK received");
                var got:ByteArray = chunks[0].bytes;
                var same:Boolean = got.length == 3200;
                for (i = 0; same && i < 3200; i++) same = got.readUnsignedByte() == ((i * 7) & 0xff);
                Check.isTrue(same, "the bytes the SDK received are the ones sent");
                Check.same(sent.length + " " + sent.position, "3200 5", "the array sent keeps its length and position");

                var held:ByteArray = new ByteArray();
                held.writeByte(9); held.writeByte(9); held.writeByte(9); held.writeByte(9);
                var r:ExtensionContext = ExtensionContext.createExtensionContext("Rulebreaker", "");
                r.call("callWhileHeld", held, 8, new ByteArray());
                r.dispose();
                Bridge.clearViolations();
                held.position = 0;
                Check.same([held.readUnsignedByte(), held.readUnsignedByte(), held.readUnsignedByte(), held.readUnsignedByte()].join(","),
                    "1,2,3,9", "bytes the extension wrote come back into the same ByteArray");

                // The extension sizes the array to the frame it delivers: 3840x2160 ARGB.
                Engine.reset();
                m = ExtensionContext.createExtensionContext("Mirelta", "");
                Bridge.captureOutput();
                m.call("sharedInstance", "me");
                Bridge.capturedOutput();
                Engine.deliver("onRemoteVideoSample", ["u1", 0, {width: 3840, height: 2160, pattern: 7, tint: 2}]);
                frame = new ByteArray();
                frame.writeByte(1);
                m.call("getVideoData", frame, "u1", 0);
                Check.same(frame.length, 3840 * 2160 * 4, "the frame's length");
                var small:ByteArray = new ByteArray();
                var grey:ByteArray = new ByteArray();
                for (i = 0; i < 4 * 2 * 3 / 2; i++) grey.writeByte(i < 8 ? 235 : 128);
                Engine.deliver("onRemoteVideoSample", ["u2", 1, {width: 4, height: 2, bytes: grey}]);
                m.call("getVideoData", small, "u2", 1);
                small.position = 0;
                var argb:uint = small.readUnsignedInt();
                Check.same(small.length, 32, "a 4x2 frame from the test's I420 bytes");
                Check.same(argb, 0xFFFFFFFF, "white I420 turns into white ARGB (first pixel)");
                // Properties the extension sets on an Object passed land in that Object.
                Engine.deliver("onRemoteVideoSample", ["u2", 1, {width: 6, height: 4}]);
                var size:Object = {width: -1, height: -1, note: "kept"};
                m.call("getVideoData", small, "u2", 1, size);
                Check.same(size.width + "x" + size.height + " " + size.note, "6x4 kept", "the Object passed, as the extension left it");
                Check.same(small.length, 96, "the same ByteArray refilled");
                Bridge.captureOutput();
                m.call("destroy");
                Bridge.capturedOutput();
                m.dispose();
                q.call("disposeTranscriberSyncRequest");
                q.dispose();
            }
        ]);
    }

    // The engine's own threads raise while the test fetches frames on the
    // main thread, as an application drawing every frame does.
    private function simulatedCall():void {
        var m:ExtensionContext;
        var codes:Array = [];
        var order:Object = {};
        var fetched:Array = [];
        var offline:int = 0;
        Run.test("a simulated call: the engine's threads raise, every announced frame fetched on delivery", [
            function ():void {
                Engine.reset();
                m = ExtensionContext.createExtensionContext("Mirelta", "");
                m.addEventListener(StatusEvent.STATUS, function (e:StatusEvent):void {
                    if (codes.indexOf(e.code) < 0) codes.push(e.code);
                    if (e.code == "RemoteUserOnLineNotify") order[e.level] = (order[e.level] || "") + "on ";
                    if (e.code == "RemoteUserOffLineNotify") order[e.level] = (order[e.level] || "") + "off";
                    if (e.code == "RemoteUserOffLineNotify") offline++;
                    if (e.code != "video") return;
                    var fields:Array = e.level.split("||");
                    var frame:ByteArray = new ByteArray();
                    var size:Object = {};
                    m.call("getVideoData", frame, fields[0], int(fields[fields.length - 1]), size);
                    if (size.width != undefined) fetched.push(size.width + "x" + size.height + ":" + frame.length);
                });
                Bridge.captureOutput();
                m.call("sharedInstance", "me");
                Engine.simulateCall({remoteUsers: 2, width: 64, height: 48, fps: 30, durationMs: 600, localVideo: true, statsIntervalMs: 100});
            },
            function ():Function { return function ():Boolean { return offline == 2; }; },
            function ():void {
                Engine.waitCallEnd();
                m.call("destroy");
                Bridge.capturedOutput();
                m.dispose();
                Check.same(codes[0], "JoinChannelResult", "the join's result first");
                for each (var code:String in ["RemoteUserOnLineNotify", "video", "RTCStats", "AudioVolumeCallback", "RemoteUserOffLineNotify"]) {
                    Check.isTrue(codes.indexOf(code) >= 0, code + " delivered");
                }
                Check.same(order["user1"] + ", " + order["user2"], "on off, on off", "each user online, then offline");
                Check.isTrue(fetched.length > 0, "frames fetched: " + fetched.length);
                var wrong:Array = fetched.filter(function (f:String, i:int, a:Array):Boolean { return f != "64x48:12288"; });
                Check.same(wrong.length, 0, "frames of another size or length: " + wrong.slice(0, 3).join(" "));
            }
        ]);
    }

    private function fakeSide():void {
        var side:NativeSide = new NativeSide();
        var context:ExtensionContext, gone:ExtensionContext;
        var heard:Array = [], dropped:Array = [];
        var inside:int = -1;
        Run.test("a pure ActionScript side delivers later too, and not to a disposed context", [
            function ():void {
                NativeSide.register("Fake", side);
                gone = ExtensionContext.createExtensionContext("Fake", "");
                listen(gone, dropped);
                side.raise("lost", "1");
                gone.dispose();
                context = ExtensionContext.createExtensionContext("Fake", "");
                listen(context, heard);
                side.raise("first", "1");
                side.raise("second", "2");
                inside = heard.length;
            },
            function ():void {
                Check.same(inside, 0, "events delivered inside the step that raised them");
                Check.same(heard.join(",") + " / " + dropped.length, "first 1,second 2 / 0", "delivered later, in order; none to the disposed one");
                context.dispose();
                NativeSide.unregister("Fake");
            }
        ]);
    }

    private function delivery():void {
        var r:ExtensionContext, gone:ExtensionContext, m:ExtensionContext;
        var inside:int = -1;
        var heard:Array = [], dropped:Array = [], engineHeard:Array = [];
        Run.test("status events: later, in order, whatever thread raised them; none for a disposed context", [
            function ():void {
                r = ExtensionContext.createExtensionContext("Rulebreaker", "");
                gone = ExtensionContext.createExtensionContext("Rulebreaker", "");
                listen(r, heard);
                listen(gone, dropped);
                Bridge.captureOutput();
                Check.same(r.call("dispatchFromThreads", 4, 250), 0, "events refused");
                gone.call("dispatchFromThreads", 2, 10);
                gone.dispose();
                Bridge.capturedOutput();
                inside = heard.length;
            },
            function ():void {
                Check.same(inside, 0, "events delivered inside the call that raised them");
                Check.same(heard.length, 1000, "events delivered later");
                Check.same(dropped.length, 0, "events for a context disposed before delivery");
                // Each thread's events in the order it raised them.
                var last:Object = {};
                var inOrder:Boolean = true;
                for each (var line:String in heard) {
                    var parts:Array = line.split(" ")[1].split(":");
                    var n:int = int(parts[1]);
                    if (last.hasOwnProperty(parts[0]) && last[parts[0]] != n - 1) inOrder = false;
                    last[parts[0]] = n;
                }
                Check.isTrue(inOrder, "each thread's events in order");
                r.dispose();

                Engine.reset();
                m = ExtensionContext.createExtensionContext("Mirelta", "");
                listen(m, engineHeard);
                Bridge.captureOutput();
                m.call("sharedInstance", "me");
                Bridge.capturedOutput();
                // Raised one after another from three threads: delivered in that order.
                Engine.deliver("onJoinChannelResult", [0], 3);
                Engine.waitIdle();
                Engine.deliver("onRemoteUserOnLineNotify", ["u1"], 5);
                Engine.waitIdle();
                Engine.deliver("onOccurWarning", [7]);
                Engine.deliver("onBye", [1], 0);
                inside = engineHeard.length;
            },
            function ():void {
                Check.same(inside, 0, "engine events delivered inside the step that raised them");
                Check.same(engineHeard.join(","), "JoinChannelResult 0,RemoteUserOnLineNotify u1,OccurWarning 7,Bye 1",
                    "the engine's events in the order raised");
                Bridge.captureOutput();
                m.call("destroy");
                Bridge.capturedOutput();
                m.dispose();
            }
        ]);
    }
}
}
