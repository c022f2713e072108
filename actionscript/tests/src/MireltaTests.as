package {
import bridge.Bridge;
import fakes.NativeSide;
import flash.display.BitmapData;
import flash.errors.IllegalOperationError;
import flash.events.StatusEvent;
import flash.utils.ByteArray;
import mirelta.CallEvent;
import mirelta.DesktopResolution;
import mirelta.Mirelta;
import mirelta.MireltaEvent;
import mirelta.ScreenShareSource;
import mirelta.ScreenSource;
import mirelta.StatsEvent;
import mirelta.VideoEvent;
import mirelta.VideoFrames;
import mirelta.VolumeEntry;
import mirelta.VolumeEvent;

/**
 * node index.js <mirelta.json> <docs/actionscript-reference.md>
 * The Mirelta library against the fixtures the built extension wrote.
 */
public class MireltaTests {
    private var fixture:Object;
    private var wrappers:WrapperChecks;
    private var native:MireltaNative;
    private var current:Mirelta;

    public function MireltaTests() {
        NativeSide.insideCall = true;
        fixture = Check.readJson(Check.argument(0));
        wrappers = new WrapperChecks(Check.readText(Check.argument(1)), "## Mirelta functions");
        Check.section("every native function has its typed method");
        wrappers.check(fresh(), Mirelta, native, fixture.functions, ["dispose"]);
        results();
        lifecycle();
        events();
        badLevels();
        frameStoreFake();
        frameHelper();
        Check.finish("Mirelta");
    }

    // The instances share one context: the one before goes first, so that
    // the new one gets a context of the new native side.
    private function fresh():Mirelta {
        letGo();
        native = new MireltaNative();
        NativeSide.register("Mirelta", native);
        native.answers.setAudioOnlyMode = 0;
        native.answers.setVolumeCallbackIntervalMs = 0;
        return current = new Mirelta();
    }

    private function letGo():void {
        if (current != null) current.dispose();
        current = null;
    }

    private function results():void {
        Check.section("results come back typed, other kinds as the typed default");
        var m:Mirelta = fresh();
        var rows:Array = [
            ["isInCall", true, true], ["isInCall", false, false], ["isInCall", null, false], ["isInCall", 1, false],
            ["setChannelProfile", -100, -100], ["setChannelProfile", 7, 7], ["setChannelProfile", null, 0],
            ["setAudioOnlyMode", -3, -3], ["setAudioOnlyMode", 0, 0],
            ["getCurrentCamera", "cam \u00e9", "cam \u00e9"], ["getCurrentCamera", null, ""],
            ["getSdkVersion", "6.1.0", "6.1.0"],
            ["getCameraList", ["a", "b"], ["a", "b"]], ["getCameraList", false, []], ["getAudioCaptures", null, []],
            ["getOnlineRemoteUsers", [], []], ["getAudioRenderers", ["x||y"], ["x||y"]],
            ["getUserInfo", null, false], ["setBeautyEffect", null, false], ["getVideoData", null, undefined]
        ];
        for (var r:int = 0; r < rows.length; r++) {
            native.answers[rows[r][0]] = rows[r][1];
            var got:* = Object(m)[rows[r][0]].apply(m, wrappers.argumentsFor(rows[r][0]));
            var what:String = rows[r][0] + " answering " + Check.show(rows[r][1]);
            if (rows[r][2] is Array) {
                Check.isTrue(got is Array, what + ": an Array");
                Check.same(JSON.stringify(got), JSON.stringify(rows[r][2]), what);
            } else {
                Check.same(got, rows[r][2], what);
            }
        }
        native.answers.getScreenShareSourceInfo = [{sourceTitle: "Screen 1", sourceId: "7"}, {sourceTitle: "Notes", sourceId: "a||b"}];
        var sources:Array = m.getScreenShareSourceInfo(0);
        Check.same(sources.length, 2, "screen sources");
        Check.isTrue(sources[1] is ScreenSource, "a ScreenSource");
        Check.same(sources[1].sourceId + "/" + sources[1].sourceTitle, "a||b/Notes", "screen source fields");
        native.answers.getScreenShareSourceInfo = false;
        Check.same(m.getScreenShareSourceInfo(0).length, 0, "screen sources without an engine");
        native.answers.getDesktopResolution = {width: 1920, height: 1080};
        var resolution:DesktopResolution = m.getDesktopResolution("a", "b");
        Check.same(resolution.width * 10000 + resolution.height, 19201080, "desktop resolution");
        native.answers.getDesktopResolution = false;
        Check.same(m.getDesktopResolution("a", "b"), null, "desktop resolution without an engine");
        native.answers.getScreenShareSource = {sourceId: "A", sourceTitle: "B", sourceType: "-2"};
        var shared:ScreenShareSource = m.getScreenShareSource();
        Check.same(shared.sourceType, -2, "screen share source type, from its decimal text");
        Check.same(shared.sourceId + shared.sourceTitle, "AB", "screen share source texts");
        native.answers.getScreenShareSource = false;
        Check.same(m.getScreenShareSource(), null, "screen share source without an engine");
    }

    private function lifecycle():void {
        Check.section("isSupported, dispose and a disposed instance");
        letGo();
        NativeSide.unregister("Mirelta");
        Bridge.setAbsent("Mirelta", true);
        Check.same(Mirelta.isSupported, false, "isSupported without the extension");
        Check.throws(function ():void { new Mirelta(); }, IllegalOperationError, "new Mirelta() without the extension");
        var m:Mirelta = fresh();
        Check.same(Mirelta.isSupported, true, "isSupported with the extension");
        Check.same(native.names().join(","), "", "isSupported leaves the live context alone");
        var frames:VideoFrames = m.videoFrames;
        var seen:Array = [];
        m.addEventListener(CallEvent.JOIN_CHANNEL_RESULT, function (e:CallEvent):void { seen.push(e); });
        native.log = [];
        m.dispose();
        Check.same(native.names().join(","), "destroy,ExtensionContext.dispose", "dispose destroys the engine, then the context");
        Check.same(native.contexts[0].hasEventListener(StatusEvent.STATUS), false, "dispose takes its listener off the context");
        Check.same(m.disposed, true, "disposed");
        m.dispose();
        Check.same(native.log.length, 2, "a second dispose does nothing");
        native.contexts[0].dispatchEvent(new StatusEvent(StatusEvent.STATUS, false, false, "JoinChannelResult", "0"));
        Check.same(seen.length, 0, "no event reaches a disposed instance");
        wrappers.disposedThrows(m, native, fixture.functions);
        Check.throws(function ():void { frames = m.videoFrames; }, IllegalOperationError, "videoFrames after dispose");
        Check.throws(function ():void { frames.draw("u1", 0); }, IllegalOperationError, "a frame helper kept from before");
        Check.same(native.log.length, 2, "nothing reached the native side after dispose");
    }

    private function raiseAndCatch(m:Mirelta, code:String, level:String):Array {
        return Raised.catchAll(m, native, code, level, MireltaEvent.UNKNOWN_STATUS);
    }

    private static function classFor(code:String):Class {
        switch (code) {
            case "RTCStats": case "RTCLocalVideoStats": case "RTCRemoteVideoStats": return StatsEvent;
            case "AudioVolumeCallback": return VolumeEvent;
            case "video": return VideoEvent;
        }
        return CallEvent;
    }

    private function events():void {
        Check.section("every level the extension raised parses into its typed fields");
        var m:Mirelta = fresh();
        var codes:Array = [];
        var list:Array = fixture.events;
        for (var i:int = 0; i < list.length; i++) {
            var f:Object = list[i];
            var what:String = f.code + " " + Check.show(f.level);
            if (codes.indexOf(f.code) < 0) codes.push(f.code);
            var caught:Array = raiseAndCatch(m, f.code, f.level);
            Check.same(caught.length, 1, what + ": events");
            if (caught.length != 1) continue;
            var e:MireltaEvent = caught[0];
            Check.isTrue(e is classFor(f.code), what + ": a " + classFor(f.code));
            Check.same(e.type, f.code, what + ": type");
            Check.same(e.code, f.code, what + ": code");
            Check.same(e.level, f.level, what + ": raw level");
            for (var field:String in f.expect) Check.same(Object(e)[field], f.expect[field], what + ": " + field);
            Declared.checkFields(classFor(f.code), f.expect, what);
            if (f.entries != null) {
                sameEntries(VolumeEvent(e).entries, f.entries, what);
                for (var k:int = 0; k < f.entries.length; k++) Declared.checkFields(VolumeEntry, f.entries[k], what + " entry");
            }
        }
        Check.same(codes.length, 25, "codes the extension raised: " + codes.join(" "));
        var unknown:Array = raiseAndCatch(m, "SomethingNew", "a||1");
        Check.same(unknown.length, 1, "an unknown code is dispatched");
        if (unknown.length == 1) {
            Check.same(unknown[0].type, MireltaEvent.UNKNOWN_STATUS, "unknown: type");
            Check.same(unknown[0].code + " " + unknown[0].level, "SomethingNew a||1", "unknown: raw code and level");
        }
        for each (var odd:String in ["toString", "hasOwnProperty", "", "video2"]) {
            var c:Array = raiseAndCatch(m, odd, "1");
            Check.same(c.length == 1 ? c[0].type : null, MireltaEvent.UNKNOWN_STATUS, "code " + Check.show(odd) + " is unknown");
        }
    }

    private static function sameEntries(got:Array, expected:Array, what:String):void {
        Check.same(got.length, expected.length, what + ": entries");
        for (var i:int = 0; i < Math.min(got.length, expected.length); i++) {
            Check.isTrue(got[i] is VolumeEntry, what + ": a VolumeEntry");
            for (var field:String in expected[i]) Check.same(got[i][field], expected[i][field], what + " entry " + i + ": " + field);
        }
    }

    private function badLevels():void {
        Check.section("levels with missing, extra or unreadable fields never throw");
        var m:Mirelta = fresh();
        var codes:Array = [];
        var list:Array = fixture.events;
        for (var i:int = 0; i < list.length; i++) {
            if (codes.indexOf(list[i].code) >= 0) continue;
            codes.push(list[i].code);
            var level:String = list[i].level;
            var variants:Array = ["", "event", level + "||7", level.substr(0, level.lastIndexOf("||")), "x||y||z||w||v",
                "||||||||", level.replace(/[0-9]/g, "z"), "-", "99999999999||-99999999999", ",,,", "1,2||3"];
            for (var v:int = 0; v < variants.length; v++) {
                var caught:Array = raiseAndCatch(m, list[i].code, variants[v]);
                var what:String = list[i].code + " " + Check.show(variants[v]);
                Check.same(caught.length == 1 ? caught[0].type : null, list[i].code, what + ": one typed event");
                if (caught.length == 1) Check.same(caught[0].level, variants[v], what + ": raw level");
            }
        }
        // The known fields are filled, the rest keep their defaults.
        var rows:Array = [
            ["RemoteTrackAvailableNotify", "u7||1", {userId: "u7", audioTrack: 1, videoTrack: 0}],
            ["RemoteTrackAvailableNotify", "", {userId: "", audioTrack: 0, videoTrack: 0}],
            ["PublishChangedNotify", "-3||x", {result: -3, published: false}],
            ["PublishChangedNotify", "4||1||9", {result: 4, published: true}],
            ["UpdateRoleNotify", "1||2||3", {oldRole: 1, newRole: 2}],
            ["JoinChannelResult", "2147483648", {result: 0}],
            ["JoinChannelResult", " 5", {result: 0}],
            ["OccurError", "1.5", {errorCode: 0}],
            ["RTCStats", "1||2", {stat1: 1, stat2: 2, stat3: NaN, stat9: NaN}],
            ["RTCRemoteVideoStats", "u||x||1||2||3||4||5||6", {userId: "u||x", signedStat: 1, stat6: 6}],
            ["video", "u7||abc||2||0||0||1", {userId: "u7", width: 0, height: 2, videoKind: 1}],
            ["MediaRecordEvent", "4||a||b", {recordEvent: 4, recordText: "a||b"}],
            ["ExternalDeviceStateChange", "mic||usb||3", {deviceText: "mic||usb", deviceState: 3}],
            ["NetworkQualityChanged", "u||v||x||1", {userId: "u||v", upQuality: 0, downQuality: 1}]
        ];
        for (var r:int = 0; r < rows.length; r++) {
            var got:Array = raiseAndCatch(m, rows[r][0], rows[r][1]);
            if (got.length != 1) { Check.fail(rows[r][0] + " " + rows[r][1] + ": no event"); continue; }
            for (var field:String in rows[r][2]) {
                Check.same(got[0][field], rows[r][2][field], rows[r][0] + " " + Check.show(rows[r][1]) + ": " + field);
            }
        }
        var volume:Array = [
            ["7||u7||12", [{sharedValue: 7, userId: "u7", value1: 12, value2: 0}]],
            ["x||u||1||2,3||v||4||5", [{sharedValue: 0, userId: "u", value1: 1, value2: 2}, {sharedValue: 3, userId: "v", value1: 4, value2: 5}]],
            ["1||a,b,c||2||3", [{sharedValue: 1, userId: "a,b,c", value1: 2, value2: 3}]],
            ["", []]
        ];
        for (var w:int = 0; w < volume.length; w++) {
            var ev:Array = raiseAndCatch(m, "AudioVolumeCallback", volume[w][0]);
            if (ev.length == 1) sameEntries(ev[0].entries, volume[w][1], "volume " + Check.show(volume[w][0]));
        }
    }

    private function frameStoreFake():void {
        Check.section("the tests' frame store does what the extension's did");
        var m:Mirelta = fresh();
        m.sharedInstance("me");
        var steps:Array = fixture.video;
        for (var i:int = 0; i < steps.length; i++) {
            var s:Object = steps[i];
            var what:String = "step " + i + " " + s.op + " " + s.userId + " kind " + s.videoKind;
            if (s.op == "fetch") {
                var target:ByteArray = new ByteArray();
                target.writeByte(1); target.writeByte(2); target.writeByte(3);
                m.getVideoData(target, s.userId, s.videoKind);
                var untouched:Boolean = target.length == 3;
                Check.same(untouched ? -1 : int(target.length), s.length, what + ": bytes delivered");
            } else {
                native.raised = [];
                if (s.op == "frame") native.frame(s.userId, s.width, s.height, s.videoKind);
                else native.offline(s.userId);
                Check.same(JSON.stringify(native.raised), JSON.stringify(s.raised.map(function (e:Object, n:int, a:Array):Array { return [e.code, e.level]; })), what + ": raised");
            }
        }
    }

    private function frameHelper():void {
        Check.section("the frame helper draws every frame it can, never with the wrong size");
        var m:Mirelta = fresh();
        m.sharedInstance("me");
        var frames:VideoFrames = m.videoFrames;
        var users:Array = ["u1", "u2||x", "me"];
        var drawn:int = 0;
        var bitmaps:Object = {};
        for (var round:int = 0; round < 60; round++) {
            for (var u:int = 0; u < users.length; u++) {
                for (var kind:int = -1; kind <= 3; kind++) {
                    // One to three frames between fetches; the size changes
                    // often, sometimes to nothing.
                    var burst:int = 1 + (round + u + kind + 3) % 3;
                    for (var b:int = 0; b < burst; b++) {
                        var width:int = (round + b) % 7 == 6 ? 0 : 2 + 2 * ((round + b + u) % 3);
                        native.frame(users[u], width, 2 + 2 * ((round + kind + 2) % 2), kind, round);
                    }
                    if (round % 11 == 5 && u == 1) native.offline(users[u]);
                    var key:String = kind + ":" + users[u];
                    var head:uint = native.head(users[u], kind);
                    var size:Array = head == 0 ? null : native.sizes[head];
                    var drawable:Boolean = size != null && size[0] > 0 && size[1] > 0;
                    var before:BitmapData = bitmaps[key];
                    var bitmap:BitmapData = frames.draw(users[u], kind, before);
                    var what:String = "round " + round + " " + key;
                    Check.same(bitmap != null, drawable, what + ": drawn");
                    if (bitmap == null) continue;
                    drawn++;
                    var shown:uint = bitmap.getPixel32(bitmap.width - 1, bitmap.height - 1) - 0xFF000000;
                    Check.same(shown, head, what + ": the frame drawn");
                    Check.same(bitmap.width + "x" + bitmap.height, size.join("x"), what + ": size");
                    Check.same(bitmap.getPixel32(0, 0), bitmap.getPixel32(bitmap.width - 1, bitmap.height - 1), what + ": every pixel");
                    if (before != null && before.width == bitmap.width && before.height == bitmap.height) {
                        Check.isTrue(bitmap === before, what + ": the bitmap of the right size is reused");
                    }
                    bitmaps[key] = bitmap;
                }
            }
        }
        Check.isTrue(drawn > 200, "frames drawn: " + drawn);

        // A frame the extension kept but whose event has not arrived yet is
        // drawn with the size the extension delivered.
        native.frame("u9", 4, 2, 0, 0, false);
        native.frame("u9", 2, 2, 0);
        var early:BitmapData = frames.draw("u9", 0);
        Check.same(early == null ? "none" : early.width + "x" + early.height, "4x2", "a frame not announced yet");

        // Fetching by hand keeps the helper in step.
        native.frame("u8", 2, 2, 1);
        native.frame("u8", 4, 4, 1);
        m.getVideoData(new ByteArray(), "u8", 1);
        var after:BitmapData = frames.draw("u8", 1);
        Check.same(after == null ? "none" : after.width + "x" + after.height, "4x4", "after a fetch by hand");

        // destroy and a new engine leave the extension without frames.
        native.frame("u7", 2, 2, 0);
        m.destroy();
        Check.same(frames.draw("u7", 0), null, "nothing kept after destroy");
        native.frame("u7", 2, 2, 0);
        m.sharedInstance("me");
        Check.same(frames.draw("u7", 0), null, "nothing kept after sharedInstance");
    }
}
}
