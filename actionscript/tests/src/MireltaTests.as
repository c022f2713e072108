package {
import bridge.Bridge;
import bridge.Engine;
import fakes.NativeSide;
import flash.display.BitmapData;
import flash.errors.IllegalOperationError;
import flash.utils.ByteArray;
import mirelta.CallEvent;
import mirelta.DesktopResolution;
import mirelta.FieldTables;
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
 * node index.js <docs/actionscript-reference.md>
 * The Mirelta library on the built extension through the bridge; a pure
 * ActionScript native side only for what the extension cannot produce
 * (answers of other kinds, levels of other shapes, unknown codes).
 */
public class MireltaTests {
    private static const MIN:int = -2147483648;
    private static const MAX:int = 2147483647;
    public static const CODES:Array = ["JoinChannelResult", "LeaveChannelResult", "PublishChangedNotify",
        "RemoteUserOnLineNotify", "RemoteUserOffLineNotify", "RemoteTrackAvailableNotify", "SubscribeChangedNotify",
        "NetworkQualityChanged", "Bye", "OccurWarning", "OccurError", "ExternalDeviceStateChange", "ConnectionLost",
        "TryToReconnect", "ConnectionRecovery", "UpdateRoleNotify", "RTCStats", "RTCLocalVideoStats",
        "RTCRemoteVideoStats", "PerformanceLow", "PermormanceRecovery", "AudioVolumeCallback",
        "LastmileDetectResultWithQuality", "video", "MediaRecordEvent"];

    private var functions:Array;
    private var wrappers:WrapperChecks;
    /** The first level the extension raised for each code. */
    private var levels:Object = {};

    public function MireltaTests() {
        functions = Bridge.functionTable("Mirelta");
        wrappers = new WrapperChecks(Check.readText(Check.argument(0)), "## Mirelta functions");
        Engine.reset();
        wrapperMethods();
        engineResults();
        otherKinds();
        lifecycle();
        events();
        unknownCodes();
        badLevels();
        Run.test("each event field's getter declares the type of the kind its table reads", [function ():void {
            Declared.checkKinds(FieldTables.kinds());
        }]);
        frameHelper();
        framesArrivingMeanwhile();
        Run.start("Mirelta");
    }

    /** A live instance on the built extension, with an engine for "me" and no diagnostics. */
    private static function engine():Mirelta {
        Bridge.captureOutput();
        var m:Mirelta = new Mirelta();
        m.initRTCSdk(false, false);
        m.sharedInstance("me");
        Bridge.capturedOutput();
        return m;
    }

    /** Disposes quietly: the context finalizer prints its line. */
    private static function quietly(body:Function):void {
        Bridge.captureOutput();
        try {
            body();
        } finally {
            Bridge.capturedOutput();
        }
    }

    private function wrapperMethods():void {
        var m:Mirelta;
        Run.test("every native function has its typed method", [
            function ():void {
                Check.same(functions.length, 61, "functions in the extension's table");
                quietly(function ():void {
                    m = new Mirelta();
                    m.initRTCSdk(false, false);
                    wrappers.check(m, Mirelta, Bridge.record, functions, ["dispose"]);
                });
                Bridge.stopRecording();
            },
            function ():void { quietly(function ():void { m.dispose(); }); }
        ]);
    }

    private function engineResults():void {
        var m:Mirelta;
        Run.test("what the engine answers comes back typed", [
            function ():void {
                Engine.reset();
                m = engine();
                Engine.setIntResult("setChannelProfile", -100);
                Engine.setBoolResult("isInCall", true);
                Engine.setTextResult("getCurrentCamera", "cam \u00e9");
                Engine.setOnlineUsers(["u1", "x||y", ""]);
                Engine.setDesktopResolution(true, 1920, 1080);
                Engine.setScreenShareSource(1, "A", "B");
                var rows:Array = [
                    ["isInCall", true], ["getCurrentCamera", "cam \u00e9"],
                    ["isAudioOnly", false], ["getOnlineRemoteUsers", ["u1", "x||y", ""]]
                ];
                for each (var r:Array in rows) {
                    var got:* = Object(m)[r[0]].apply(m, wrappers.argumentsFor(r[0]));
                    if (r[1] is Array) {
                        Check.isTrue(got is Array, r[0] + ": an Array");
                        Check.same(JSON.stringify(got), JSON.stringify(r[1]), r[0]);
                    } else {
                        Check.same(got, r[1], r[0]);
                    }
                }
                // A profile the SDK defines reaches it; any other is refused here.
                Check.same(m.setChannelProfile(1), -100, "setChannelProfile");
                Bridge.captureOutput();
                var refused:int = m.setChannelProfile(-1000);
                Bridge.capturedOutput();
                Check.same(refused, -1, "setChannelProfile of no profile the SDK defines");
                var resolution:DesktopResolution = m.getDesktopResolution("a", "b");
                Check.same(resolution.width * 10000 + resolution.height, 19201080, "desktop resolution");
                var shared:ScreenShareSource = m.getScreenShareSource();
                Check.same(shared.sourceType + " " + shared.sourceId + shared.sourceTitle, "1 AB", "screen share source");
                Bridge.captureOutput();
                m.destroy();
                var resolutionLeft:DesktopResolution = m.getDesktopResolution("a", "b");
                var sourceLeft:ScreenShareSource = m.getScreenShareSource();
                var usersLeft:Array = m.getOnlineRemoteUsers();
                Bridge.capturedOutput();
                Check.same(resolutionLeft, null, "desktop resolution without an engine");
                Check.same(sourceLeft, null, "screen share source without an engine");
                Check.same(usersLeft.length, 0, "online users without an engine");
            },
            function ():void { quietly(function ():void { m.dispose(); }); }
        ]);
    }

    // Answers of kinds the extension never gives: the typed default.
    private function otherKinds():void {
        var native:NativeSide = new NativeSide();
        var m:Mirelta;
        Run.test("results of other kinds come back as the typed default", [
            function ():void {
                NativeSide.register("Mirelta", native);
                m = new Mirelta();
                var rows:Array = [
                    ["isInCall", false, false], ["isInCall", null, false], ["isInCall", 1, false],
                    ["setChannelProfile", 7, 7], ["setChannelProfile", null, 0],
                    ["getCurrentCamera", null, ""], ["getCameraList", ["a", "b"], ["a", "b"]], ["getCameraList", false, []],
                    ["getAudioCaptures", null, []], ["getUserInfo", null, false], ["setBeautyEffect", null, false],
                    ["getVideoData", null, undefined]
                ];
                for each (var r:Array in rows) {
                    native.answers[r[0]] = r[1];
                    var got:* = Object(m)[r[0]].apply(m, wrappers.argumentsFor(r[0]));
                    var what:String = r[0] + " answering " + Check.show(r[1]);
                    if (r[2] is Array) Check.same(JSON.stringify(got), JSON.stringify(r[2]), what);
                    else Check.same(got, r[2], what);
                }
                native.answers.getScreenShareSourceInfo = [{sourceTitle: "Screen 1", sourceId: "7"}, {sourceTitle: "Notes", sourceId: "a||b"}];
                var sources:Array = m.getScreenShareSourceInfo(0);
                Check.same(sources.length, 2, "screen sources");
                Check.isTrue(sources[1] is ScreenSource, "a ScreenSource");
                Check.same(sources[1].sourceId + "/" + sources[1].sourceTitle, "a||b/Notes", "screen source fields");
                native.answers.getScreenShareSourceInfo = false;
                Check.same(m.getScreenShareSourceInfo(0).length, 0, "screen sources without an engine");
                m.dispose();
                NativeSide.unregister("Mirelta");
            }
        ]);
    }

    private function lifecycle():void {
        var m:Mirelta, frames:VideoFrames;
        var log:Array;
        var catcher:Catcher;
        Run.test("isSupported, dispose and a disposed instance", [
            function ():void {
                Bridge.setAbsent("Mirelta", true);
                Check.same(Mirelta.isSupported, false, "isSupported without the extension");
                Check.throws(function ():void { new Mirelta(); }, IllegalOperationError, "new Mirelta() without the extension");
                Bridge.setAbsent("Mirelta", false);
                Check.same(Mirelta.isSupported, true, "isSupported with the extension");
                Engine.reset();
                m = engine();
                frames = m.videoFrames;
                catcher = new Catcher(m, [CallEvent.JOIN_CHANNEL_RESULT]);
                log = Bridge.record();
                quietly(function ():void { m.dispose(); });
                Check.same(log.map(function (c:Object, i:int, a:Array):String { return c.name; }).join(","),
                    "destroy,ExtensionContext.dispose", "dispose destroys the engine, then gives the context back");
                Check.same(Engine.hasEngine(), false, "no engine left");
                Check.same(m.disposed, true, "disposed");
                m.dispose();
                Check.same(log.length, 2, "a second dispose does nothing");
            },
            function ():void {
                Check.same(catcher.events.length, 0, "no event reaches a disposed instance");
                wrappers.disposedThrows(m, log, functions);
                Check.throws(function ():void { frames = m.videoFrames; }, IllegalOperationError, "videoFrames after dispose");
                Check.throws(function ():void { frames.draw("u1", 0); }, IllegalOperationError, "a frame helper kept from before");
                Check.same(log.length, 2, "nothing reached the extension after dispose");
                Bridge.stopRecording();
            }
        ]);
    }

    private static function classFor(code:String):Class {
        switch (code) {
            case "RTCStats": case "RTCLocalVideoStats": case "RTCRemoteVideoStats": return StatsEvent;
            case "AudioVolumeCallback": return VolumeEvent;
            case "video": return VideoEvent;
        }
        return CallEvent;
    }

    // [listener operation, its arguments, the typed fields expected, the volume entries expected]
    private static function notifications():Array {
        var rows:Array = [];
        for each (var v:int in [0, -3, MIN, MAX]) {
            rows.push(["onJoinChannelResult", [v], {result: v}]);
            rows.push(["onLeaveChannelResult", [v], {result: v}]);
            rows.push(["onBye", [v], {byeCode: v}]);
            rows.push(["onOccurWarning", [v], {warningCode: v}]);
            rows.push(["onOccurError", [v], {errorCode: v}]);
        }
        // The SDK's enums: only the values it defines.
        rows.push(["onLastmileDetectResultWithQuality", [6], {quality: 6}]);
        rows.push(["onUpdateRoleNotify", [0, 1], {oldRole: 0, newRole: 1}]);
        rows.push(["onUpdateRoleNotify", [1, 0], {oldRole: 1, newRole: 0}]);
        for each (var p:Boolean in [true, false]) rows.push(["onPublishChangedNotify", [-3, p], {result: -3, published: p}]);
        // User ids and texts as the engine may give them: empty, with the
        // separator inside, with a comma, not ASCII.
        for each (var uid:String in ["u7", "", "a||b", "x,y", "\u5f20"]) {
            rows.push(["onRemoteUserOnLineNotify", [uid], {userId: uid}]);
            rows.push(["onRemoteUserOffLineNotify", [uid], {userId: uid}]);
            rows.push(["onRemoteTrackAvailableNotify", [uid, 1, MIN], {userId: uid, audioTrack: 1, videoTrack: MIN}]);
            rows.push(["onSubscribeChangedNotify", [uid, MAX, 3], {userId: uid, audioTrack: MAX, videoTrack: 3}]);
            rows.push(["onNetworkQualityChanged", [uid, 2, 6], {userId: uid, upQuality: 2, downQuality: 6}]);
            rows.push(["onExternalDeviceStateChange", [uid, 1], {deviceText: uid, deviceState: 1}]);
            rows.push(["onMediaRecordEvent", [MIN, uid], {recordEvent: MIN, recordText: uid}]);
            rows.push(["onRTCRemoteVideoStats", [{user_id: uid, track: MIN, width: 0, height: 1, decode_fps: 2, render_fps: 3,
                frozen_times: 4294967295}],
                {userId: uid, signedStat: MIN, stat2: 0, stat3: 1, stat4: 2, stat5: 3, stat6: 4294967295}]);
        }
        for each (var bare:String in ["onConnectionLost", "onTryToReconnect", "onConnectionRecovery", "onPerformanceLow", "onPermormanceRecovery"]) {
            rows.push([bare, [], {}]);
        }
        // 64-bit statistics arrive divided by 1024, truncated toward zero.
        rows.push(["onRTCStats", [{sent_kbitrate: -1536, rcvd_kbitrate: 2048, sent_bytes: 1023, rcvd_bytes: "9223372036854775807",
            video_rcvd_kbitrate: "-9223372036854775808", video_sent_kbitrate: 0, system_cpu: 0, app_cpu: 4294967295,
            call_duration: "18446744073709551615"}],
            {stat1: -1, stat2: 2, stat3: 0, stat4: 9007199254740991, stat5: -9007199254740992, stat6: 0, stat7: 0,
             stat8: 4294967295, stat9: 18446744073709551615}]);
        rows.push(["onRTCStats", [{sent_kbitrate: 10240, rcvd_kbitrate: 1, sent_bytes: 2, rcvd_bytes: 3, video_rcvd_kbitrate: 4,
            video_sent_kbitrate: 5, system_cpu: 6, app_cpu: 7, call_duration: 8}],
            {stat1: 10, stat2: 0, stat3: 0, stat4: 0, stat5: 0, stat6: 0, stat7: 6, stat8: 7, stat9: 8}]);
        rows.push(["onRTCLocalVideoStats", [{track: 1, sent_bitrate: 512 * 1024, sent_fps: 640, encode_fps: 480}],
            {signedStat: 1, stat2: 512, stat3: 640, stat4: 480}]);
        rows.push(["onRTCLocalVideoStats", [{track: MIN, sent_bitrate: 4294967295, sent_fps: 0, encode_fps: 4294967295}],
            {signedStat: MIN, stat2: 4194303, stat3: 0, stat4: 4294967295}]);
        // Volume reports, one user per call (the SDK's source type leading):
        // the local user ("0"), the remote mix ("1"), ids with a comma or the separator.
        for each (var volume:Array in [[3, 40, "0", 1, "me"], [3, 12, "u7", 0, "u7"], [1, MIN, "1", MAX, "1"],
                                       [0, -1, "x,y", 0, "x,y"], [3, 0, "a||b", 0, "a||b"], [3, 0, "", 0, ""],
                                       [3, 3, "u||1||2,7||y", 4, "u||1||2,7||y"], [3, 9, "u||1||2,3", 9, "u||1||2,3"],
                                       [3, 1, "a,7||b", 2, "a,7||b"]]) {
            rows.push(["onAudioVolumeCallback", [volume[0], volume[1], volume[2], volume[3]], {},
                [{sharedValue: volume[0], userId: volume[4], value1: volume[1], value2: volume[3]}]]);
        }
        // Frames: remote and local, every kind, a kind outside 0 to 2, an
        // empty one, a negative extra value.
        var frames:Array = [["u7", 0, 4, 2, 90], ["u7", 2, 2, 4, -1], ["", 1, 6, 2, MAX], ["a||b", 5, 2, 2, MIN], ["u7", -1, 0, 2, 0]];
        for each (var f:Array in frames) {
            var sample:Object = {width: f[2], height: f[3], rotation: f[4]};
            rows.push([f[0] == "" ? "onCaptureVideoSample" : "onRemoteVideoSample", f[0] == "" ? [f[1], sample] : [f[0], f[1], sample],
                {userId: f[0] == "" ? "me" : f[0], width: f[2], height: f[3], extra: f[4], videoKind: f[1]}]);
        }
        return rows;
    }

    private function events():void {
        var m:Mirelta;
        var catcher:Catcher;
        var codes:Array = [];
        var steps:Array = [function ():void {
            Engine.reset();
            m = engine();
            catcher = new Catcher(m, CODES.concat([MireltaEvent.UNKNOWN_STATUS]));
        }];
        for each (var row:Array in notifications()) steps.push(deliverStep(row), checkStep(row, function ():Array { return catcher.take(); }, codes));
        steps.push(function ():void {
            Check.same(codes.length, 25, "codes the extension raised: " + codes.join(" "));
            catcher.stop();
            quietly(function ():void { m.dispose(); });
        });
        Run.test("every notification of the engine arrives as its typed event", steps);
    }

    private static function deliverStep(row:Array):Function {
        return function ():void {
            // The listener's diagnostic lines, which no option silences.
            Bridge.captureOutput();
            var delivered:Boolean = Engine.deliver(row[0], row[1]);
            Bridge.capturedOutput();
            Check.same(delivered, true, row[0] + ": delivered to the engine's listener");
        };
    }

    private function checkStep(row:Array, take:Function, codes:Array):Function {
        return function ():void {
            var caught:Array = take();
            var what:String = row[0] + " " + JSON.stringify(row[1]);
            Check.same(caught.length, 1, what + ": events");
            if (caught.length != 1) return;
            var e:MireltaEvent = caught[0];
            if (codes.indexOf(e.code) < 0) codes.push(e.code);
            if (!levels.hasOwnProperty(e.code)) levels[e.code] = e.level;
            what += " -> " + e.code + " " + JSON.stringify(e.level);
            Check.isTrue(e is classFor(e.code), what + ": a " + classFor(e.code));
            Check.same(e.type, e.code, what + ": type");
            for (var field:String in row[2]) Check.same(Object(e)[field], row[2][field], what + ": " + field);
            Declared.checkFields(classFor(e.code), row[2], what);
            if (row.length > 3) {
                sameEntries(VolumeEvent(e).entries, row[3], what);
                for each (var entry:Object in row[3]) Declared.checkFields(VolumeEntry, entry, what + " entry");
            }
        };
    }

    private static function sameEntries(got:Array, expected:Array, what:String):void {
        Check.same(got.length, expected.length, what + ": entries");
        for (var i:int = 0; i < Math.min(got.length, expected.length); i++) {
            Check.isTrue(got[i] is VolumeEntry, what + ": a VolumeEntry");
            for (var field:String in expected[i]) Check.same(got[i][field], expected[i][field], what + " entry " + i + ": " + field);
        }
    }

    private static function fakeSteps(rows:Array, check:Function):Array {
        return FakeSteps.of("Mirelta", function ():Mirelta { return new Mirelta(); }, CODES.concat([MireltaEvent.UNKNOWN_STATUS]), rows, check);
    }

    private function unknownCodes():void {
        var rows:Array = [["SomethingNew", "a||1"], ["toString", "1"], ["hasOwnProperty", "1"], ["", "1"], ["video2", "1"]];
        Run.test("a code the library does not know is dispatched as unknownStatus, kept raw", fakeSteps(rows, function (caught:Array, row:Array):void {
            var what:String = "code " + Check.show(row[0]);
            Check.same(caught.length, 1, what + ": events");
            if (caught.length == 1) Check.same(caught[0].type + " " + caught[0].code + " " + caught[0].level,
                MireltaEvent.UNKNOWN_STATUS + " " + row[0] + " " + row[1], what);
        }));
    }

    private function badLevels():void {
        // The known fields are filled, the rest keep their defaults.
        var rows:Array = [
            ["RemoteTrackAvailableNotify", "", {userId: "", audioTrack: 0, videoTrack: 0}],
            ["PublishChangedNotify", "-3||x", {result: -3, published: false}],
            ["JoinChannelResult", "2147483648", {result: 0}],
            ["JoinChannelResult", " 5", {result: 0}],
            ["OccurError", "1.5", {errorCode: 0}],
            ["RTCStats", "1||2", {stat1: 1, stat2: 2, stat3: NaN, stat9: NaN}],
            ["RTCRemoteVideoStats", "u||x||1||2||3||4||5||6", {userId: "u||x", signedStat: 1, stat6: 6}],
            ["MediaRecordEvent", "4||a||b", {recordEvent: 4, recordText: "a||b"}],
            ["ExternalDeviceStateChange", "mic||usb||3", {deviceText: "mic||usb", deviceState: 3}],
            ["NetworkQualityChanged", "u||v||x||1", {userId: "u||v", upQuality: 0, downQuality: 1}],
            ["AudioVolumeCallback", "7||u7||12", null, [{sharedValue: 7, userId: "u7", value1: 12, value2: 0}]],
            ["AudioVolumeCallback", "x||u||1||2,3||v||4||5", null,
                [{sharedValue: 0, userId: "u", value1: 1, value2: 2}, {sharedValue: 3, userId: "v", value1: 4, value2: 5}]],
            ["AudioVolumeCallback", "1||a,b,c||2||3", null, [{sharedValue: 1, userId: "a,b,c", value1: 2, value2: 3}]],
            ["AudioVolumeCallback", "", null, []]
        ];
        var check:Function = function (caught:Array, row:Array):void {
            var what:String = row[0] + " " + Check.show(row[1]);
            Check.same(caught.length == 1 ? caught[0].type : null, row[0], what + ": one typed event");
            if (caught.length != 1) return;
            Check.same(caught[0].level, row[1], what + ": raw level");
            for (var field:String in row[2]) Check.same(caught[0][field], row[2][field], what + ": " + field);
            if (row.length > 3) sameEntries(caught[0].entries, row[3], "volume " + Check.show(row[1]));
        };
        // Besides, levels of other shapes made from those the extension
        // raised in the earlier test.
        Run.test("levels with missing, extra or unreadable fields never throw", [function ():Array {
            for each (var code:String in CODES) {
                var level:String = levels[code];
                if (level == null) { Check.fail("no level seen for " + code); continue; }
                for each (var v:String in ["", "event", level + "||7", level.substr(0, level.lastIndexOf("||")), "x||y||z||w||v",
                    "||||||||", level.replace(/[0-9]/g, "z"), "-", "99999999999||-99999999999", ",,,", "1,2||3"]) {
                    rows.push([code, v, null]);
                }
            }
            return fakeSteps(rows, check);
        }]);
    }

    // Grey frames, one grey per frame: a drawn bitmap tells which frame it shows.
    private static function grey(width:int, height:int, luma:int):ByteArray {
        var b:ByteArray = new ByteArray();
        var chroma:int = ((width + 1) >> 1) * ((height + 1) >> 1);
        for (var i:int = 0; i < width * height; i++) b.writeByte(luma);
        for (i = 0; i < 2 * chroma; i++) b.writeByte(128);
        return b;
    }

    private function frameHelper():void {
        var m:Mirelta, frames:VideoFrames;
        // What the extension keeps: two frames per user and kind 0 to 2, the
        // oldest dropped first and fetched first; a user offline loses them.
        var kept:Object = {};
        var shade:Object = {};   // luma -> the pixel the extension draws for it
        var serial:int = 0;
        var drawn:int = 0;
        var bitmaps:Object = {};
        var users:Array = ["u1", "u2||x", "me"];
        var deliverFrame:Function = function (userId:String, width:int, height:int, kind:int):void {
            serial++;
            var luma:int = 16 + serial % 220;
            var sample:Object = {width: width, height: height, bytes: grey(width, height, luma)};
            Engine.deliver(userId == "me" ? "onCaptureVideoSample" : "onRemoteVideoSample", userId == "me" ? [kind, sample] : [userId, kind, sample]);
            if (kind < 0 || kind > 2) return;
            var key:String = kind + ":" + userId;
            var queue:Array = kept.hasOwnProperty(key) ? kept[key] : (kept[key] = []);
            while (queue.length >= 2) queue.shift();
            queue.push([luma, width, height]);
        };
        var steps:Array = [function ():void {
            Engine.reset();
            m = engine();
            frames = m.videoFrames;
            // The pixel each grey turns into, from frames of their own.
            for (var luma:int = 16; luma < 236; luma++) {
                deliverFrame("calibration", 2, 2, 0);
                var b:BitmapData = frames.draw("calibration", 0);
                shade[16 + serial % 220] = b.getPixel32(1, 1);
            }
            kept = {};
        }];
        for (var r:int = 0; r < 40; r++) steps.push(frameRound(r, function (round:int, u:int, kind:int, b:int):void {
            var width:int = 2 + 2 * ((round + b + u) % 3);
            deliverFrame(users[u], width, 2 + 2 * ((round + kind + 2) % 2), kind);
        }, function (round:int, u:int, kind:int):void {
            var key:String = kind + ":" + users[u];
            var head:Array = kept.hasOwnProperty(key) && kept[key].length > 0 ? kept[key].shift() : null;
            var before:BitmapData = bitmaps[key];
            var bitmap:BitmapData = frames.draw(users[u], kind, before);
            var what:String = "round " + round + " " + key;
            Check.same(bitmap != null, head != null, what + ": drawn");
            if (bitmap == null || head == null) return;
            drawn++;
            Check.same(bitmap.width + "x" + bitmap.height, head[1] + "x" + head[2], what + ": size");
            Check.same(bitmap.getPixel32(bitmap.width - 1, bitmap.height - 1), shade[head[0]], what + ": the frame drawn");
            if (before != null && before.width == bitmap.width && before.height == bitmap.height) {
                Check.isTrue(bitmap === before, what + ": the bitmap of the right size is reused");
            }
            bitmaps[key] = bitmap;
        }, function (round:int, u:int):void {
            if (round % 11 == 5 && u == 1) {
                Engine.deliver("onRemoteUserOffLineNotify", [users[u]]);
                for (var k:int = 0; k <= 2; k++) delete kept[k + ":" + users[u]];
            }
        }));
        steps.push(function ():void {
            Check.isTrue(drawn > 150, "frames drawn: " + drawn);
            // destroy and a new engine leave the extension without frames.
            deliverFrame("u7", 2, 2, 0);
            Bridge.captureOutput();
            m.destroy();
            Check.same(Engine.deliver("onRemoteVideoSample", ["u7", 0, {width: 2, height: 2}]), false, "no engine to take a frame");
            m.sharedInstance("me");
            Bridge.capturedOutput();
            Check.same(frames.draw("u7", 0), null, "nothing kept after destroy and sharedInstance");
            quietly(function ():void { m.dispose(); });
        });
        Run.test("the frame helper draws every kept frame with its own size", steps);
    }

    // The engine's thread stores a frame between the helper's look into its
    // bitmap and its look at the frame's size: drawn into the bitmap it has,
    // not into a new one. Each row: the bitmap given ("given", or none: the
    // helper's own), then what was drawn into and the fetches it took.
    private function framesArrivingMeanwhile():void {
        Run.test("a frame that arrives while the helper looks is drawn into the bitmap it has", [function ():void {
            var side:ArrivingFrame = new ArrivingFrame(4, 2);
            NativeSide.register("Mirelta", side);
            var m:Mirelta = new Mirelta();
            side.store();
            var own:BitmapData = m.videoFrames.draw("u1", 0);   // the helper's own, made for the first frame
            var rows:Array = [
                ["the helper's own", "u1", null, "the helper's own, 3 fetches"],
                ["the bitmap given", "u2", new BitmapData(4, 2, false, 0), "given, 3 fetches"],
                ["the bitmap given, the helper's own beside it", "u1", new BitmapData(4, 2, false, 0), "the helper's own, 2 fetches"]
            ];
            for each (var row:Array in rows) {
                side.arrivesAfter = side.fetches + 1;
                var before:int = side.fetches;
                var drawn:BitmapData = m.videoFrames.draw(row[1], 0, row[2]);
                var into:String = drawn == null ? "none" : drawn === row[2] ? "given" : drawn === own ? "the helper's own" : "a new bitmap";
                Check.same(into + ", " + (side.fetches - before) + " fetches", row[3], row[0]);
            }
            m.dispose();
            NativeSide.unregister("Mirelta");
        }]);
    }

    // One round: frames for every user and kind -1 to 3, one to three
    // between fetches with the size changing, then a draw of each.
    private static function frameRound(round:int, frame:Function, draw:Function, offline:Function):Function {
        return function ():void {
            Bridge.captureOutput();
            for (var u:int = 0; u < 3; u++) {
                for (var kind:int = -1; kind <= 3; kind++) {
                    var burst:int = 1 + (round + u + kind + 3) % 3;
                    for (var b:int = 0; b < burst; b++) frame(round, u, kind, b);
                    offline(round, u);
                    draw(round, u, kind);
                }
            }
            Bridge.capturedOutput();
        };
    }
}
}
