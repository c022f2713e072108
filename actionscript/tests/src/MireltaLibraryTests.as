package {
import bridge.Bridge;
import bridge.Engine;
import bridge.bridge_internal;
import flash.display.BitmapData;
import flash.display3D.textures.RectangleTexture;
import flash.errors.IllegalOperationError;
import flash.events.Event;
import flash.events.StatusEvent;
import flash.external.ExtensionContext;
import flash.utils.ByteArray;
import flash.utils.Endian;
import mirelta.CallEvent;
import mirelta.Mirelta;
import mirelta.MireltaEvent;
import mirelta.StatsEvent;
import mirelta.VideoEvent;
import mirelta.VolumeEntry;
import mirelta.VolumeEvent;

/**
 * node index.js <Mirelta.as> <docs/actionscript-reference.md>
 * The Mirelta library on the built extension, its events delivered later as
 * the runtime delivers them: one context for every instance, frames drawn
 * with the size delivered, levels read around their numbers, a whole call.
 */
public class MireltaLibraryTests {
    use namespace bridge_internal;
    private static const TYPES:Array = [
        "JoinChannelResult", "LeaveChannelResult", "PublishChangedNotify", "RemoteUserOnLineNotify",
        "RemoteUserOffLineNotify", "RemoteTrackAvailableNotify", "SubscribeChangedNotify", "NetworkQualityChanged",
        "Bye", "OccurWarning", "OccurError", "ExternalDeviceStateChange", "ConnectionLost", "TryToReconnect",
        "ConnectionRecovery", "UpdateRoleNotify", "RTCStats", "RTCLocalVideoStats", "RTCRemoteVideoStats",
        "PerformanceLow", "PermormanceRecovery", "AudioVolumeCallback", "LastmileDetectResultWithQuality", "video",
        "MediaRecordEvent", MireltaEvent.UNKNOWN_STATUS
    ];

    private var source:String;
    private var reference:String;

    public function MireltaLibraryTests() {
        source = Check.readText(Check.argument(0));
        reference = Check.readText(Check.argument(1));
        // First: no context may exist yet.
        withoutTheExtension();
        oneContext();
        framesWithTheirSize();
        framesWithTheirExtraValue();
        bitmapsAsTheRuntimeStoresThem();
        everyFrameForm();
        bitmapsTheHelperKeeps();
        referenceBitmapExample();
        framesGivenBack();
        textsNextToSeparators();
        engineStatuses();
        eventMetadata();
        aCall();
        rawContexts();
        Run.start("Mirelta library");
    }

    /** Every event `m` dispatches, as "type level", in order. */
    private static function record(m:Mirelta, into:Array):void {
        for each (var type:String in TYPES) {
            m.addEventListener(type, function (e:MireltaEvent):void { into.push(e.code + " " + e.level); });
        }
    }

    // The native layer beneath the library, as the reference tells it.
    private function rawContexts():void {
        var contexts:Array = [];
        var heard:Array = [];
        Run.test("the native layer: the engine's events go to the context made last before sharedInstance", [
            function ():void {
                Engine.reset();
                Quiet.run(function ():void {
                    for (var i:int = 0; i < 3; i++) {
                        var context:ExtensionContext = ExtensionContext.createExtensionContext("Mirelta", "");
                        context.addEventListener(StatusEvent.STATUS, function (n:int):Function {
                            return function (e:StatusEvent):void { heard.push(n + " " + e.code); };
                        }(i));
                        contexts.push(context);
                        // Called on the first, after the second was made.
                        if (i == 1) contexts[0].call("sharedInstance", "me");
                    }
                    Engine.deliver("onJoinChannelResult", [0]);
                });
            },
            function ():void {
                Check.same(heard.join(","), "1 JoinChannelResult", "the contexts that heard the engine");
                Check.isTrue(reference.indexOf("Its events go to the context that\nwas made (initialised) last before `sharedInstance` ran, whichever context\n`sharedInstance` was called on.") >= 0,
                    "the reference says where the engine's events go");
                Quiet.run(function ():void {
                    contexts[0].call("destroy");
                    for each (var context:ExtensionContext in contexts) context.dispose();
                });
            }
        ]);
    }

    private function withoutTheExtension():void {
        Run.test("an application without the extension (the ActionScript-only platform): not supported, no instance", [
            function ():void {
                Bridge.setAbsent("Mirelta", true);
                Check.same(Mirelta.isSupported, false, "isSupported");
                var e:Error = Check.throws(function ():void { new Mirelta(); }, IllegalOperationError, "new Mirelta()");
                if (e != null) Check.same(e.message, "Mirelta: the native extension is not available on this platform", "its message");
                Bridge.setAbsent("Mirelta", false);
                Check.same(Mirelta.isSupported, true, "isSupported once the extension is there");
            }
        ]);
    }

    private function oneContext():void {
        var first:Mirelta, second:Mirelta;
        var heard:Array = [], heardBySecond:Array = [];
        var printed:String;
        Run.test("one context: availability checks and a second instance leave the live one hearing and its engine alive", [
            function ():void {
                Engine.reset();
                printed = Quiet.run(function ():void {
                    first = new Mirelta();
                    record(first, heard);
                    var answers:Array = [Mirelta.isSupported, Mirelta.isSupported, Mirelta.isSupported];
                    first.sharedInstance("me");
                    first.joinChannel("me", "t1", "t2", "t3", "t4", "t5", 0, "g");
                    Engine.deliver("onJoinChannelResult", [0], 2);
                });
            },
            function ():void {
                Check.same(heard.join(","), "JoinChannelResult 0", "the first instance hears its join after isSupported");
                Check.same(Mirelta.isSupported, true, "isSupported while an instance lives");
                Check.same(Quiet.count(printed, "MireltaContextFinalizer"), 0, "context finalizers run by isSupported");
                printed = Quiet.run(function ():void {
                    second = new Mirelta();
                    record(second, heardBySecond);
                    Engine.deliver("onOccurWarning", [7], 4);
                    second.dispose();
                    Engine.deliver("onOccurError", [9], 4);
                });
            },
            function ():void {
                Check.same(heard.join(","), "JoinChannelResult 0,OccurWarning 7,OccurError 9",
                    "the first instance hears on after a second one came and went");
                Check.same(heardBySecond.length, 0, "a disposed instance hears nothing");
                Check.same(Engine.hasEngine(), true, "the second instance's dispose leaves the first one's engine");
                Check.same(Quiet.count(printed, "MireltaContextFinalizer"), 0, "context finalizers run by the second instance");
                var inCall:Boolean;
                printed = Quiet.run(function ():void { inCall = first.isInCall(); });
                Check.same(Quiet.count(printed, "RTC not init"), 0, "the first instance still drives its engine");
                printed = Quiet.run(function ():void { first.dispose(); });
                Check.same(Engine.hasEngine(), false, "the last instance's dispose destroys the engine");
                Check.same(Quiet.count(printed, "MireltaContextFinalizer"), 1, "and gives the one context back");
                Check.same(first.disposed, true, "disposed");
            }
        ]);
    }

    // What the frame helper drew in each "video" handler: "WxH luma", or "none".
    private static function drawOnEvents(m:Mirelta, lumas:Array, into:Array):void {
        var kept:Object = {};
        m.addEventListener(VideoEvent.VIDEO, function (e:VideoEvent):void {
            var key:String = e.videoKind + ":" + e.userId;
            var drawn:BitmapData = m.videoFrames.draw(e.userId, e.videoKind, kept[key]);
            if (drawn == null) {
                into.push(e.kept ? "none" : "none (not kept)");
                return;
            }
            kept[key] = drawn;
            var corner:uint = drawn.getPixel32(drawn.width - 1, drawn.height - 1);
            var same:Boolean = drawn.getPixel32(0, 0) == corner;
            into.push(drawn.width + "x" + drawn.height + " " + I420Frames.lumaOf(corner, lumas) + (same ? "" : " (uneven)"));
        });
    }

    // Drawn with no bitmap given, as "video" handlers do that keep none: the
    // helper makes one only when the size changes and lets go of it when the
    // user goes offline, the bitmap is disposed, or on destroy and dispose.
    // Each row: what happens, then what the draws answered ("b<n> WxH luma":
    // the n-th bitmap the helper handed out; "none" for null).
    private function bitmapsTheHelperKeeps():void {
        var m:Mirelta;
        var handed:Array = [];
        var lumas:Array = [40, 80, 120, 160, 200];
        var mine:BitmapData;
        var frame:Function = function (user:String, kind:int, width:int, height:int, luma:int):void {
            var sample:Object = I420Frames.grey(width, height, luma);
            Engine.deliver(user == "me" ? "onCaptureVideoSample" : "onRemoteVideoSample", user == "me" ? [kind, sample] : [user, kind, sample]);
        };
        var draw:Function = function (user:String, kind:int, into:BitmapData = null):String {
            var b:BitmapData = m.videoFrames.draw(user, kind, into);
            if (b == null) return "none";
            var name:String = b === mine ? "mine" : "b" + (handed.indexOf(b) >= 0 ? handed.indexOf(b) + 1 : handed.push(b));
            return name + " " + b.width + "x" + b.height + " " + I420Frames.lumaOf(b.getPixel32(b.width - 1, b.height - 1), lumas);
        };
        var rows:Array = [
            ["the first frame", function ():Array { frame("u1", 0, 4, 2, 40); return [draw("u1", 0)]; }, "b1 4x2 40"],
            ["frames of the same size, one bitmap", function ():Array {
                frame("u1", 0, 4, 2, 80); var a:String = draw("u1", 0);
                frame("u1", 0, 4, 2, 120); return [a, draw("u1", 0)]; }, "b1 4x2 80, b1 4x2 120"],
            ["another user, another kind, the local user: one each", function ():Array {
                frame("u2", 0, 4, 2, 40); frame("u1", 1, 4, 2, 80); frame("me", 0, 4, 2, 120);
                return [draw("u2", 0), draw("u1", 1), draw("me", 0), draw("u2", 0)]; }, "b2 4x2 40, b3 4x2 80, b4 4x2 120, none"],
            ["nothing kept, then an empty frame: nothing drawn, the bitmap stays", function ():Array {
                var none:String = draw("u1", 0);
                frame("u1", 0, 0, 2, 40); var empty:String = draw("u1", 0);
                frame("u1", 0, 4, 2, 160); return [none, empty, draw("u1", 0)]; }, "none, none, b1 4x2 160"],
            ["the size changes: a new bitmap, kept from then on", function ():Array {
                frame("u1", 0, 6, 4, 200); var a:String = draw("u1", 0);
                frame("u1", 0, 6, 4, 40); return [a, draw("u1", 0)]; }, "b5 6x4 200, b5 6x4 40"],
            ["a bitmap of another size given: drawn into the helper's", function ():Array {
                frame("u1", 0, 6, 4, 80); return [draw("u1", 0, new BitmapData(4, 2, false, 0))]; }, "b5 6x4 80"],
            ["the bitmap returned, disposed by the caller: a new one", function ():Array {
                BitmapData(handed[4]).dispose();
                frame("u1", 0, 6, 4, 120); return [draw("u1", 0)]; }, "b6 6x4 120"],
            ["the caller's own bitmap drawn into: the helper lets its own go", function ():Array {
                mine = new BitmapData(6, 4, false, 0);
                frame("u1", 0, 6, 4, 160); var a:String = draw("u1", 0, mine);
                frame("u1", 0, 6, 4, 200); return [a, draw("u1", 0)]; }, "mine 6x4 160, b7 6x4 200"],
            ["the user goes offline (the event is delivered later)", function ():Array {
                Engine.deliver("onRemoteUserOffLineNotify", ["u2"]); return []; }, ""],
            ["back online: a new bitmap for that user, the others' stay", function ():Array {
                frame("u2", 0, 4, 2, 40); frame("u1", 1, 4, 2, 80);
                return [draw("u2", 0), draw("u1", 1)]; }, "b8 4x2 40, b3 4x2 80"],
            ["destroy and a new engine: new bitmaps", function ():Array {
                m.destroy(); m.sharedInstance("me");
                frame("u1", 0, 6, 4, 120); frame("me", 0, 4, 2, 160);
                return [draw("u1", 0), draw("me", 0)]; }, "b9 6x4 120, b10 4x2 160"]
        ];
        var steps:Array = [function ():void {
            Engine.reset();
            Quiet.run(function ():void { m = new Mirelta(); m.sharedInstance("me"); });
        }];
        for each (var row:Array in rows) steps.push(function (row:Array):Function {
            return function ():void {
                var answered:Array;
                Quiet.run(function ():void { answered = row[1](); });
                Check.same(answered.join(", "), row[2], row[0]);
            };
        }(row));
        steps.push(function ():void {
            Quiet.run(function ():void { m.dispose(); });
            Check.same(handed.length, 10, "bitmaps made for 26 frames drawn");
        });
        Run.test("the frame helper keeps one bitmap per user and kind, and lets go of it", steps);
    }

    // The reference's example of getVideoData with a BitmapData, as written
    // there, on every road a "video" handler meets. Each row: the frames
    // delivered before ([width, height, luma] each), the bitmap passed, what
    // the example answered ("given", "new WxH luma" or "none"), and what a
    // live bitmap of the frame's size draws next (what stayed kept).
    private function referenceBitmapExample():void {
        var lumas:Array = [40, 120, 200];
        var rows:Array = [
            ["a frame of the bitmap's size", [[4, 2, 40]], [4, 2], "given 4x2 40", "none"],
            ["a frame of another size: a new bitmap", [[6, 4, 120]], [4, 2], "new 6x4 120", "none"],
            ["nothing kept", [], [4, 2], "none", "none"],
            ["an empty frame, used up", [[0, 2, 40]], [4, 2], "none", "none"],
            ["an empty frame, then one to draw", [[4, 0, 40], [4, 2, 200]], [4, 2], "none", "4x2 200"],
            ["a disposed bitmap: the frame stays kept", [[4, 2, 120]], "disposed", "none", "4x2 120"],
            ["two frames: the older drawn, the newer kept", [[4, 2, 40], [6, 4, 200]], [4, 2], "given 4x2 40", "6x4 200"]
        ];
        var context:ExtensionContext;
        var steps:Array = [function ():void {
            Engine.reset();
            Quiet.run(function ():void {
                context = ExtensionContext.createExtensionContext("Mirelta", "");
                context.call("sharedInstance", "me");
            });
        }];
        for each (var row:Array in rows) steps.push(function (row:Array):Function {
            return function ():void {
                Quiet.run(function ():void {
                    for each (var f:Array in row[1]) Engine.deliver("onRemoteVideoSample", ["u1", 0, I420Frames.grey(f[0], f[1], f[2])]);
                });
                var given:BitmapData = new BitmapData(4, 2, false, 0);
                if (row[2] == "disposed") given.dispose();
                var answered:String;
                try {
                    var b:BitmapData = ReferenceBitmapExample.drawFrame(context, given, "u1", 0);
                    answered = b == null ? "none" : (b === given ? "given " : "new ") + b.width + "x" + b.height + " " +
                        I420Frames.lumaOf(b.getPixel32(b.width - 1, b.height - 1), lumas);
                } catch (e:Error) {
                    answered = "threw " + e;
                }
                Check.same(answered, row[3], row[0]);
                // What is left: drawn into a bitmap of its size, as the size tells.
                var size:Object = {};
                var left:String = "none";
                context.call("getVideoData", new BitmapData(1, 1, false, 0), "u1", 0, size);
                if (size.width > 0 && size.height > 0) {
                    var after:BitmapData = new BitmapData(size.width, size.height, false, 0);
                    context.call("getVideoData", after, "u1", 0, size);
                    left = after.width + "x" + after.height + " " + I420Frames.lumaOf(after.getPixel32(0, 0), lumas);
                }
                Check.same(left, row[4], row[0] + ": what stays kept");
            };
        }(row));
        steps.push(function ():void {
            Quiet.run(function ():void {
                context.call("destroy");
                context.dispose();
            });
        });
        Run.test("the reference's BitmapData example, as written, on every road a handler meets", steps);
    }

    // What the extension keeps for a user's frames (the frames, the spare
    // buffers) goes back to the allocator when the user goes offline, and
    // what it keeps for the local camera on destroy; what the runtime gave
    // out for the fetches goes back when each call returns.
    private function framesGivenBack():void {
        var context:ExtensionContext;
        var sample:Object = I420Frames.grey(1280, 720, 120);   // one sample, sent again and again
        var bitmap:BitmapData = new BitmapData(1280, 720, false, 0);
        var base:Number, withEveryone:Number;
        var frameBytes:Number = 1280 * 720 * 3 / 2;
        var mb:Function = function (n:Number):String { return (n / 1048576).toFixed(1) + " MB"; };
        Run.test("the memory of kept frames goes back when their users go offline and on destroy", [
            function ():void {
                Engine.reset();
                Quiet.run(function ():void {
                    context = ExtensionContext.createExtensionContext("Mirelta", "");
                    context.call("sharedInstance", "me");
                });
                base = Bridge.heap().inUse;
                Quiet.run(function ():void {
                    for (var i:int = 0; i < 6; i++) {
                        for each (var user:String in ["u1", "u2"]) Engine.deliver("onRemoteVideoSample", [user, 0, sample]);
                        Engine.deliver("onCaptureVideoSample", [0, sample]);
                        context.call("getVideoData", bitmap, "u1", 0);
                    }
                });
                var held:Object = Bridge.holds();
                Check.same([held.objects, held.acquired, held.lent].join(","), "0,0,0", "runtime objects, acquisitions and lent pixels once the calls returned");
                withEveryone = Bridge.heap().inUse - base;
                Check.isTrue(withEveryone >= 4 * frameBytes, "u2's and the local camera's two frames kept: " + mb(withEveryone));
                Engine.deliver("onRemoteUserOffLineNotify", ["u1"]);
                Engine.deliver("onRemoteUserOffLineNotify", ["u2"]);
            },
            function ():void {
                var left:Number = Bridge.heap().inUse - base;
                // u2's two frames gone (u1's were fetched); the local camera's
                // two stay, with at most four spare buffers while it sends.
                Check.isTrue(left <= withEveryone - 2 * frameBytes && left <= 6 * frameBytes + 65536,
                    "the remote users' frames gone: " + mb(left) + " left of " + mb(withEveryone));
                Quiet.run(function ():void { context.call("destroy"); });
                left = Bridge.heap().inUse - base;
                Check.isTrue(left < frameBytes / 2, "nothing left after destroy: " + mb(left));
                Quiet.run(function ():void { context.dispose(); });
                var held:Object = Bridge.holds();
                Check.same([held.contextsLive, held.runtimeContexts].join(","), "0,0", "contexts once disposed");
            }
        ]);
    }

    private function framesWithTheirSize():void {
        var m:Mirelta;
        var drawn:Array = [];
        var lumas:Array = [40, 80, 120, 160, 200];
        Run.test("the frame helper draws each frame with the size the extension delivered", [
            function ():void {
                Engine.reset();
                Quiet.run(function ():void {
                    m = new Mirelta();
                    drawOnEvents(m, lumas, drawn);
                    m.sharedInstance("me");
                    // The user turns the camera: all three are stored before the
                    // first event is handled, and the store keeps the last two.
                    Engine.deliver("onRemoteVideoSample", ["u1", 0, I420Frames.grey(640, 480, 40)], 1);
                    Engine.deliver("onRemoteVideoSample", ["u1", 0, I420Frames.grey(480, 640, 120)], 1);
                    Engine.deliver("onRemoteVideoSample", ["u1", 0, I420Frames.grey(480, 640, 200)], 1);
                    Engine.waitIdle();
                });
            },
            function ():void {
                Check.same(drawn.join(", "), "480x640 120, 480x640 200, none", "640x480 then 480x640 stored before the first event");
                drawn.length = 0;
                Quiet.run(function ():void {
                    // An old engine's frame is announced after a new engine began.
                    Engine.deliver("onRemoteVideoSample", ["u1", 0, I420Frames.grey(4, 2, 40)]);
                    m.destroy();
                    m.sharedInstance("me");
                    Engine.deliver("onRemoteVideoSample", ["u1", 0, I420Frames.grey(6, 4, 120)]);
                });
            },
            function ():void {
                Check.same(drawn.join(", "), "6x4 120, none", "destroy and sharedInstance in one turn, an old event on its way");
                drawn.length = 0;
                Quiet.run(function ():void { Engine.deliver("onRemoteVideoSample", ["u1", 0, I420Frames.grey(2, 2, 160)]); });
            },
            function ():void {
                Check.same(drawn.join(", "), "2x2 160", "the next frame, fetched in its own handler");
                drawn.length = 0;
                Quiet.run(function ():void {
                    // An empty frame is fetched and dropped; a kind never kept is
                    // announced, and there is nothing to draw.
                    Engine.deliver("onRemoteVideoSample", ["u1", 1, I420Frames.grey(0, 0, 16)]);
                    Engine.deliver("onRemoteVideoSample", ["u1", 5, I420Frames.grey(2, 2, 80)]);
                    Engine.deliver("onCaptureVideoSample", [2, I420Frames.grey(8, 6, 80)]);
                });
            },
            function ():void {
                Check.same(drawn.join(", "), "none, none (not kept), 8x6 80", "an empty frame, a kind never kept, a local frame");
                var size:Object = {width: -1, height: -1};
                Quiet.run(function ():void { m.getVideoData(new ByteArray(), "u1", 0, size); });
                Check.same(size.width + "x" + size.height, "-1x-1", "the size is left alone when nothing was delivered");
                Quiet.run(function ():void { m.dispose(); });
            }
        ]);
    }

    private function framesWithTheirExtraValue():void {
        var m:Mirelta;
        var drawn:Array = [];
        Run.test("the frame helper reports the extra value of the frame it drew, not the event's", [
            function ():void {
                Engine.reset();
                Quiet.run(function ():void {
                    m = new Mirelta();
                    m.sharedInstance("me");
                    m.addEventListener(VideoEvent.VIDEO, function (e:VideoEvent):void {
                        var bitmap:BitmapData = m.videoFrames.draw(e.userId, e.videoKind);
                        drawn.push("event " + e.width + "x" + e.height + " " + e.extra + ": " + (bitmap == null ? "none" :
                            "drew " + m.videoFrames.drawnWidth + "x" + m.videoFrames.drawnHeight + " " + m.videoFrames.drawnExtra));
                    });
                    // Three kept before the first event is handled: the first is dropped.
                    for each (var f:Array in [[4, 2, 0], [4, 2, 0], [2, 4, 90]]) {
                        var sample:Object = I420Frames.grey(f[0], f[1], 100);
                        sample.rotation = f[2];
                        Engine.deliver("onRemoteVideoSample", ["u1", 0, sample], 1);
                    }
                    Engine.waitIdle();
                });
            },
            function ():void {
                Check.same(drawn.join(", "), "event 4x2 0: drew 4x2 0, event 4x2 0: drew 2x4 90, event 2x4 90: none",
                    "each handler learns the frame it drew");
                var size:Object = {};
                Quiet.run(function ():void {
                    var sample:Object = I420Frames.grey(6, 4, 100);
                    sample.rotation = 270;
                    Engine.deliver("onRemoteVideoSample", ["u2", 1, sample]);
                    m.getVideoData(new ByteArray(), "u2", 1, size);
                });
                Check.same(size.width + "x" + size.height + " " + size.extra, "6x4 270", "getVideoData's size Object takes the extra value");
                Quiet.run(function ():void { m.dispose(); });
            }
        ]);
    }

    private static function sameBytes(a:ByteArray, b:ByteArray):Boolean {
        if (a.length != b.length) return false;
        a.position = 0;
        b.position = 0;
        while (a.bytesAvailable > 0) if (a.readUnsignedByte() != b.readUnsignedByte()) return false;
        return true;
    }

    // Drawn into bitmaps stored with padded rows and bottom-up, a frame's
    // pixels are its bytes (read little-endian); a texture gets the bytes.
    private function bitmapsAsTheRuntimeStoresThem():void {
        var m:Mirelta;
        Run.test("frames drawn into bitmaps of any storage are the frames' bytes; textures get the bytes", [
            function ():void {
                Engine.reset();
                Quiet.run(function ():void {
                    m = new Mirelta();
                    m.sharedInstance("me");
                });
                var sizes:Array = [[6, 4], [62, 2], [1282, 720]];
                for each (var layout:Array in [[0, false], [3, true], [0, true], [16, false]]) {
                    for each (var size:Array in sizes) {
                        var what:String = size[0] + "x" + size[1] + " padding " + layout[0] + (layout[1] ? " bottom-up" : "");
                        var bytes:ByteArray = new ByteArray();
                        var sample:Object = {width: size[0], height: size[1], rotation: 0, pattern: 7, tint: 2};
                        Quiet.run(function ():void {
                            Engine.deliver("onRemoteVideoSample", ["u1", 0, sample]);
                            Engine.deliver("onRemoteVideoSample", ["u1", 0, sample]);
                        });
                        Check.isTrue(m.videoFrames.fetchBytes("u1", 0, bytes), what + ": bytes fetched");
                        BitmapData.layout(layout[0], layout[1]);
                        var into:BitmapData = new BitmapData(size[0], size[1], false, 0x5a5a5a);
                        BitmapData.layout(0, false);
                        var drawn:BitmapData = m.videoFrames.draw("u1", 0, into);
                        Check.isTrue(drawn === into, what + ": drawn into the bitmap given");
                        bytes.endian = Endian.LITTLE_ENDIAN;
                        bytes.position = 0;
                        var differ:int = 0;
                        for (var y:int = 0; y < size[1]; y++) {
                            for (var x:int = 0; x < size[0]; x++) if (into.getPixel32(x, y) != bytes.readUnsignedInt()) differ++;
                        }
                        Check.same(differ, 0, what + ": pixels that differ from the bytes");
                        var padding:Array = into.padding();
                        Check.same(padding.filter(function (p:uint, ...rest):Boolean { return p != 0xFF5A5A5A; }).length, 0,
                            what + ": the rows' padding untouched");
                    }
                }
                // Stage3D: the bytes as fetched, once the size is the texture's.
                var texture:RectangleTexture = new RectangleTexture();
                var expected:ByteArray = new ByteArray();
                Quiet.run(function ():void {
                    for (var i:int = 0; i < 3; i++) Engine.deliver("onRemoteVideoSample", ["u1", 0, {width: 8, height: 6, pattern: 3, tint: 1}]);
                });
                Check.isTrue(m.videoFrames.fetchBytes("u1", 0, expected), "a frame for the texture");
                Check.same(m.videoFrames.upload("u1", 0, texture, 4, 6), false, "a texture of another size gets nothing");
                Check.same(m.videoFrames.drawnWidth + "x" + m.videoFrames.drawnHeight, "8x6", "and learns the frame's size");
                Quiet.run(function ():void { Engine.deliver("onRemoteVideoSample", ["u1", 0, {width: 8, height: 6, pattern: 3, tint: 1}]); });
                Check.same(m.videoFrames.upload("u1", 0, texture, 8, 6), true, "uploaded");
                var uploads:Array = texture.uploads();
                Check.same(uploads.length, 1, "one upload");
                Check.same(uploads.length == 1 && sameBytes(uploads[0], expected), true, "the frame's bytes, B, G, R, A");
            },
            function ():void {
                // A disposed bitmap, or one of another size, loses no frame.
                var small:BitmapData = new BitmapData(2, 2, false, 0);
                Quiet.run(function ():void { Engine.deliver("onRemoteVideoSample", ["u3", 0, I420Frames.grey(6, 4, 100)]); });
                var old:BitmapData = new BitmapData(6, 4, false, 0);
                old.dispose();
                var drawn:BitmapData = m.videoFrames.draw("u3", 0, old);
                Check.isTrue(drawn != null && drawn !== old && drawn.width == 6, "a disposed bitmap: drawn into a new one");
                Quiet.run(function ():void { Engine.deliver("onRemoteVideoSample", ["u3", 0, I420Frames.grey(6, 4, 100)]); });
                drawn = m.videoFrames.draw("u3", 0, small);
                Check.isTrue(drawn != null && drawn !== small && drawn.width == 6 && drawn.height == 4,
                    "a bitmap of another size: drawn into a new one of the frame's size");
                Check.same(small.getPixel32(0, 0), 0xFF000000, "the small one untouched");
                Check.same(m.videoFrames.draw("u3", 0, drawn), null, "every frame drawn once");
                Quiet.run(function ():void { m.dispose(); });
            }
        ]);
    }

    // Every form of the engine's frame record, padded rows and odd sizes
    // included, from the remote camera and the local screen: the bytes
    // fetched and the pixels drawn are libyuv's own conversion of the same
    // input. A record whose length is too short for its strides, another
    // format and a buffer that is not raw data are dropped: no event, nothing
    // to fetch, one line.
    private function everyFrameForm():void {
        var m:Mirelta;
        var events:Array = [];
        var I420:int = 1, NV21:int = 2, NV12:int = 3, BGRA:int = 0;
        var forms:Array = [[I420, 64, 48, 0], [I420, 33, 17, 12], [NV12, 64, 48, 0], [NV12, 35, 19, 7],
            [NV21, 64, 48, 0], [NV21, 1281, 721, 33], [BGRA, 64, 48, 0], [BGRA, 9, 7, 12], [I420, 1280, 720, 64]];
        Run.test("every frame form is fetched and drawn as libyuv converts it; lying records are dropped", [
            function ():void {
                Engine.reset();
                Quiet.run(function ():void {
                    m = new Mirelta();
                    m.sharedInstance("me");
                });
                m.addEventListener(VideoEvent.VIDEO, function (e:VideoEvent):void {
                    events.push(e.userId + " " + e.width + "x" + e.height + " " + e.extra + " " + e.videoKind);
                });
                for each (var form:Array in forms) {
                    for each (var local:Boolean in [false, true]) {
                        var what:String = "format " + form[0] + " " + form[1] + "x" + form[2] + " padding " + form[3] +
                            (local ? " local screen" : " remote camera");
                        var sample:Object = {format: form[0], width: form[1], height: form[2], padding: form[3],
                            pattern: 5, tint: 3, rotation: 90};
                        var expected:ByteArray = Engine.libyuvArgb(sample);
                        var user:String = local ? "me" : "u1";
                        var kind:int = local ? 1 : 0;
                        var deliver:Function = function ():void {
                            if (local) Engine.deliver("onCaptureVideoSample", [1, sample]);
                            else Engine.deliver("onRemoteVideoSample", ["u1", 0, sample]);
                        };
                        Quiet.run(deliver);
                        var bytes:ByteArray = new ByteArray();
                        Check.isTrue(m.videoFrames.fetchBytes(user, kind, bytes), what + ": bytes fetched");
                        Check.same(sameBytes(bytes, expected), true, what + ": the bytes are libyuv's conversion");
                        Quiet.run(deliver);
                        BitmapData.layout(5, true);
                        var into:BitmapData = new BitmapData(form[1], form[2], false, 0x5a5a5a);
                        BitmapData.layout(0, false);
                        Check.isTrue(m.videoFrames.draw(user, kind, into) === into, what + ": drawn");
                        expected.endian = Endian.LITTLE_ENDIAN;
                        expected.position = 0;
                        var differ:int = 0;
                        for (var y:int = 0; y < form[2]; y++) {
                            for (var x:int = 0; x < form[1]; x++) if (into.getPixel32(x, y) != expected.readUnsignedInt()) differ++;
                        }
                        Check.same(differ, 0, what + ": pixels that differ from libyuv's");
                        Check.same(m.videoFrames.drawnExtra, 90, what + ": the rotation comes as the extra value");
                    }
                }
            },
            function ():void {
                Check.same(events.length, forms.length * 4, "one event a frame");
                Check.same(events[0], "u1 64x48 90 0", "a remote camera frame's event");
                Check.same(events[2], "me 64x48 90 1", "a local screen frame's event");
                events = [];
                var printed:Array = [];
                // I420 8x4 needs 48 bytes; NV12 padded by 4 needs 12 x 4 + 12 x 2. No
                // two in a row for the same reason: a stream of those prints once.
                var lies:Array = [
                    [{format: I420, width: 8, height: 4, dataLen: 47}, "planes longer than the data"],
                    [{format: I420, width: 9, height: 4, strideU: 4}, "a stride shorter than a row"],
                    [{format: NV12, width: 8, height: 4, strideY: 12, strideU: 12, dataLen: 71}, "planes longer than the data"],
                    [{format: -1, width: 8, height: 4}, "format not BGRA, I420, NV12 or NV21"],
                    [{format: I420, bufferType: 2, width: 8, height: 4}, "buffer not raw data"]
                ];
                for each (var lie:Array in lies) {
                    Bridge.captureOutput();
                    Engine.deliver("onRemoteVideoSample", ["u9", 0, lie[0]]);
                    printed.push(Bridge.capturedOutput());
                    Check.same(m.videoFrames.fetchBytes("u9", 0, new ByteArray()), false, lie[1] + ": nothing to fetch");
                }
                for (var i:int = 0; i < lies.length; i++) {
                    Check.isTrue(printed[i].indexOf("onRemoteVideoSample-frame dropped: " + lies[i][1]) >= 0,
                        lies[i][1] + ": its line (" + printed[i] + ")");
                }
            },
            function ():void {
                Check.same(events.length, 0, "no event for a dropped frame");
                Quiet.run(function ():void { m.dispose(); });
            }
        ]);
    }

    private function textsNextToSeparators():void {
        var m:Mirelta;
        var events:Array = [];
        Run.test("levels: a user id next to the separator keeps its \"|\"", [
            function ():void {
                Engine.reset();
                Quiet.run(function ():void {
                    m = new Mirelta();
                    for each (var type:String in TYPES) m.addEventListener(type, function (e:Event):void { events.push(e); });
                    m.sharedInstance("me");
                    Engine.deliver("onRemoteVideoSample", ["u|", 0, I420Frames.grey(2, 2, 40)]);
                    Engine.deliver("onRemoteTrackAvailableNotify", ["u|", 1, 2]);
                    Engine.deliver("onRemoteTrackAvailableNotify", ["||u", 3, 4]);
                    Engine.deliver("onNetworkQualityChanged", ["a||b|", 5, 6]);
                    Engine.deliver("onRTCRemoteVideoStats", [{user_id: "r||9|", track: 3, width: 1, height: 2, decode_fps: 3,
                        render_fps: 4, frozen_times: 5}]);
                    Engine.deliver("onAudioVolumeCallback", [3, 12, "a|", 1]);
                    Engine.deliver("onAudioVolumeCallback", [3, 3, "b||1|", 4]);
                    Engine.deliver("onMediaRecordEvent", [4, "x||5|"]);
                    Engine.deliver("onExternalDeviceStateChange", ["mic|", 1]);
                });
            },
            function ():void {
                var rows:Array = [
                    ["video", {userId: "u|", width: 2, height: 2, videoKind: 0, kept: true}],
                    ["RemoteTrackAvailableNotify", {userId: "u|", audioTrack: 1, videoTrack: 2}],
                    ["RemoteTrackAvailableNotify", {userId: "||u", audioTrack: 3, videoTrack: 4}],
                    ["NetworkQualityChanged", {userId: "a||b|", upQuality: 5, downQuality: 6}],
                    ["RTCRemoteVideoStats", {userId: "r||9|", signedStat: 3, stat2: 1, stat6: 5}],
                    ["AudioVolumeCallback", null],
                    ["AudioVolumeCallback", null],
                    ["MediaRecordEvent", {recordEvent: 4, recordText: "x||5|"}],
                    ["ExternalDeviceStateChange", {deviceText: "mic|", deviceState: 1}]
                ];
                var volumeEntries:Array = [];
                Check.same(events.length, rows.length, "events");
                for (var i:int = 0; i < Math.min(rows.length, events.length); i++) {
                    var e:MireltaEvent = events[i];
                    var what:String = e.code + " " + Check.show(e.level);
                    Check.same(e.code, rows[i][0], what + ": code");
                    for (var field:String in rows[i][1]) Check.same(Object(e)[field], rows[i][1][field], what + ": " + field);
                    if (e is VolumeEvent) {
                        for each (var v:VolumeEntry in VolumeEvent(e).entries) {
                            volumeEntries.push([v.sharedValue, v.userId, v.value1, v.value2].join(" "));
                        }
                    }
                }
                // One user per report: each id whole, the separator inside it or not.
                Check.same(volumeEntries.join(", "), "3 a| 12 1, 3 b||1| 3 4", "volume entries");
                Quiet.run(function ():void { m.dispose(); });
            }
        ]);
    }

    private function engineStatuses():void {
        var m:Mirelta;
        Run.test("setAudioOnlyMode and setVolumeCallbackIntervalMs: no engine is no status", [
            function ():void {
                Engine.reset();
                var answers:Array = [];
                var printed:String = Quiet.run(function ():void {
                    m = new Mirelta();
                    for each (var call:Function in [
                        function ():int { return m.setAudioOnlyMode(true); },
                        function ():int { return m.setVolumeCallbackIntervalMs(300, 3, 1); }
                    ]) {
                        try {
                            answers.push("answered " + call());
                        } catch (e:IllegalOperationError) {
                            answers.push(e.message);
                        }
                    }
                    m.sharedInstance("me");
                    Engine.setIntResult("setAudioOnlyMode", -5);
                    answers.push(m.setAudioOnlyMode(true), m.setVolumeCallbackIntervalMs(300, 3, 1));
                    Engine.setIntResult("setVolumeCallbackIntervalMs", 0);
                    answers.push(m.setVolumeCallbackIntervalMs(300, 3, 1));
                    m.dispose();
                });
                Check.same(answers.join(" / "), "Mirelta: no engine; call sharedInstance first / " +
                    "Mirelta: no engine; call sharedInstance first / -5 / 0 / 0", "without an engine, then the engine's statuses");
                Check.same(Quiet.count(printed, "RTC not init"), 2, "each call without an engine reached the extension");
            }
        ]);
    }

    // The class that dispatches each type, from the reference's table of the
    // library's events.
    private function documentedClasses():Object {
        var out:Object = {};
        var current:String = null;
        for each (var line:String in reference.split("\n")) {
            var row:Object = /^\| (`(\w+)`)? *\| `\w+` \| "(\w+)" \|/.exec(line);
            if (row == null) continue;
            if (row[2]) current = row[2];
            out[row[3]] = current;
        }
        out[MireltaEvent.UNKNOWN_STATUS] = "MireltaEvent";
        return out;
    }

    private function eventMetadata():void {
        Run.test("[Event] metadata names every event type Mirelta dispatches, with its class", [
            function ():void {
                var declared:Object = {};
                var tag:RegExp = /\[Event\(name="(\w+)", type="mirelta\.(\w+)"\)\]/g;
                for (var m:Object = tag.exec(source); m != null; m = tag.exec(source)) declared[m[1]] = m[2];
                var classes:Object = documentedClasses();
                for each (var type:String in TYPES) {
                    Check.same(declared[type], classes[type], "[Event] for " + type);
                }
            }
        ]);
    }

    private function aCall():void {
        var m:Mirelta;
        var heard:Array = [];
        var drawn:Array = [];
        var stats:Array = [];
        var volumes:Array = [];
        var lumas:Array = [30, 60, 90, 120, 150, 180, 210];
        var printed:String;
        Run.test("a call, end to end: join, users, frames of changing sizes, reports, a user leaving, leave, destroy, again", [
            function ():void {
                Engine.reset();
                printed = Quiet.run(function ():void {
                    m = new Mirelta();
                    for each (var type:String in TYPES) {
                        if (type != "video") m.addEventListener(type, function (e:MireltaEvent):void { heard.push(e.code); });
                    }
                    drawOnEvents(m, lumas, drawn);
                    m.addEventListener(StatsEvent.RTC_STATS, function (e:StatsEvent):void { stats.push(e.stat1 + " " + e.stat9); });
                    m.addEventListener(StatsEvent.REMOTE_VIDEO_STATS, function (e:StatsEvent):void { stats.push(e.userId + " " + e.stat6); });
                    m.addEventListener(VolumeEvent.AUDIO_VOLUME_CALLBACK, function (e:VolumeEvent):void {
                        volumes.push(e.entries.map(function (v:VolumeEntry, n:int, a:Array):String { return v.userId + "=" + v.value1; }).join(" "));
                    });
                    m.initRTCSdk(false, false);
                    m.sharedInstance("me");
                    m.setAutoPublishSubscribe(true, true);
                    m.joinChannel("me", "room", "app", "me", "nonce", "token", 1700000000, "g1,g2");
                    Engine.setOnlineUsers(["u1", "u2"]);
                    Engine.deliver("onJoinChannelResult", [0], 0);
                    Engine.waitIdle();
                    Engine.deliver("onRemoteUserOnLineNotify", ["u1"], 1);
                    Engine.deliver("onRemoteUserOnLineNotify", ["u2"], 2);
                    Engine.waitIdle();
                });
            },
            function ():void {
                Check.same(heard.join(","), "JoinChannelResult,RemoteUserOnLineNotify,RemoteUserOnLineNotify", "joined, two users online");
                Check.same(m.getOnlineRemoteUsers().join(","), "u1,u2", "the users online");
                printed = Quiet.run(function ():void {
                    // u1 at 640x480, then turned to 480x640; u2 small; the local
                    // camera; each from an engine thread of its own.
                    Engine.deliver("onRemoteVideoSample", ["u1", 0, I420Frames.grey(640, 480, 30)], 1);
                    Engine.deliver("onRemoteVideoSample", ["u2", 0, I420Frames.grey(320, 240, 60)], 2);
                    Engine.deliver("onCaptureVideoSample", [0, I420Frames.grey(160, 120, 90)], 3);
                    Engine.waitIdle();
                });
            },
            function ():void {
                drawn.sort();
                Check.same(drawn.join(", "), "160x120 90, 320x240 60, 640x480 30", "each user's frame drawn with its size");
                drawn.length = 0;
                printed = Quiet.run(function ():void {
                    // u1 turns the camera: two frames stored before either event
                    // is handled.
                    Engine.deliver("onRemoteVideoSample", ["u1", 0, I420Frames.grey(640, 480, 120)], 1);
                    Engine.deliver("onRemoteVideoSample", ["u1", 0, I420Frames.grey(480, 640, 150)], 1);
                    Engine.waitIdle();
                    Engine.deliver("onRTCStats", [{sent_kbitrate: 10240, system_cpu: 1, app_cpu: 2, call_duration: "9007199254740993"}], 4);
                    Engine.deliver("onRTCRemoteVideoStats", [{user_id: "u1", track: 1, width: 2, height: 3, decode_fps: 4, render_fps: 5,
                        frozen_times: 4294967295}], 4);
                    Engine.deliver("onAudioVolumeCallback", [3, 40, "0", 1], 5);
                    Engine.deliver("onAudioVolumeCallback", [3, 70, "u1", 0], 5);
                    Engine.waitIdle();
                });
            },
            function ():void {
                Check.same(drawn.join(", "), "640x480 120, 480x640 150", "a user turning from 640x480 to 480x640");
                Check.same(stats.join(", "), "10 9007199254740992, u1 4294967295", "statistics");
                Check.same(volumes.join(", "), "me=40, u1=70", "volume reports, the local user by its own id");
                drawn.length = 0;
                heard.length = 0;
                printed = Quiet.run(function ():void {
                    Engine.deliver("onRemoteVideoSample", ["u2", 0, I420Frames.grey(320, 240, 180)], 2);
                    Engine.waitIdle();
                    Engine.deliver("onRemoteUserOffLineNotify", ["u2"], 2);
                    Engine.waitIdle();
                });
            },
            function ():void {
                // The frame stored before the user left went with the user.
                Check.same(drawn.join(", "), "none", "the frame of a user gone offline");
                Check.same(heard.join(","), "RemoteUserOffLineNotify", "the user went offline");
                heard.length = 0;
                drawn.length = 0;
                var engineAfterDestroy:Boolean;
                printed = Quiet.run(function ():void {
                    m.leaveChannel();
                    Engine.deliver("onLeaveChannelResult", [0], 0);
                    Engine.waitIdle();
                    m.destroy();
                    engineAfterDestroy = Engine.hasEngine();
                    m.sharedInstance("me");
                    m.joinChannel("me", "room", "app", "me", "nonce", "token", 1700000001, "g1");
                    Engine.deliver("onJoinChannelResult", [0], 6);
                    Engine.waitIdle();
                    Engine.deliver("onRemoteVideoSample", ["u1", 0, I420Frames.grey(480, 640, 210)], 1);
                    Engine.waitIdle();
                });
                Check.same(engineAfterDestroy, false, "no engine after destroy");
            },
            function ():void {
                Check.same(heard.join(","), "LeaveChannelResult,JoinChannelResult", "left, then joined with a second engine");
                Check.same(drawn.join(", "), "480x640 210", "the second engine's frames drawn");
                printed = Quiet.run(function ():void { m.dispose(); });
                Check.same(Quiet.count(printed, "MireltaContextFinalizer"), 1, "one context given back at the end");
                Check.same(Engine.hasEngine(), false, "and the engine destroyed");
            }
        ]);
    }
}
}
