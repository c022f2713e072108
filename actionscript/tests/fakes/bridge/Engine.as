package bridge {
import flash.utils.ByteArray;

/**
 * The engine SDK stand-in's controls. The first use of any of them turns the
 * simulator flavour (a call played by every joinChannel) off for the process.
 */
public class Engine {
    use namespace bridge_internal;

    private static function get rtc():Object { return Bridge.addon.rtc; }

    /**
     * Calls the listener operation `operation` ("onJoinChannelResult", ...)
     * with `args`, on this thread (-1) or on SDK thread `thread` (0..7). A
     * video sample's `bytes` may be a ByteArray. False when no engine exists.
     */
    public static function deliver(operation:String, args:Array, thread:int = -1):Boolean {
        return rtc.deliver(operation, args.map(function (a:*, i:int, all:Array):* { return plainSample(a); }), thread);
    }
    /** libyuv's own conversion of a video sample as `deliver` takes it: B, G, R, A bytes, alpha 255. */
    public static function libyuvArgb(sample:Object):ByteArray { return Bridge.byteArray(rtc.libyuvArgb(plainSample(sample))); }
    private static function plainSample(a:*):* {
        if (a == null || typeof a != "object" || !(a["bytes"] is ByteArray)) return a;
        var copy:Object = {};
        for (var k:String in a) copy[k] = a[k];
        copy["bytes"] = ByteArray(a["bytes"]).bytes();
        return copy;
    }
    public static function calls():Array { return rtc.calls(); }
    public static function clearCalls():void { rtc.clearCalls(); }
    public static function reset():void { rtc.reset(); }
    public static function setIntResult(operation:String, value:int):void { rtc.setIntResult(operation, value); }
    public static function setBoolResult(operation:String, value:Boolean):void { rtc.setBoolResult(operation, value); }
    public static function setTextResult(operation:String, value:String):void { rtc.setTextResult(operation, value); }
    public static function setSdkVersion(version:String):void { rtc.setSdkVersion(version); }
    public static function setNameList(operation:String, count:Number, ids:Array, names:Array):void { rtc.setNameList(operation, count, ids, names); }
    public static function setNameListLeavingCount(operation:String, ids:Array, names:Array):void { rtc.setNameListLeavingCount(operation, ids, names); }
    public static function setOnlineUsers(users:Array):void { rtc.setOnlineUsers(users); }
    public static function setUserInfo(info:Object):void { rtc.setUserInfo(info); }
    public static function setDesktopResolution(writes:Boolean, width:int, height:int):void { rtc.setDesktopResolution(writes, width, height); }
    public static function setScreenShareSource(type:int, id:String, title:String):void { rtc.setScreenShareSource(type, id, title); }
    public static function setGivesEngine(gives:Boolean):void { rtc.setGivesEngine(gives); }
    public static function setThrows(operation:String):void { rtc.setThrows(operation); }
    public static function hasEngine():Boolean { return rtc.hasEngine(); }
    public static function waitIdle():void { rtc.waitIdle(); }
    public static function fireLiveStreamingResult(code:int, thread:int = -1):Boolean { return rtc.fireLiveStreamingResult(code, thread); }
    /** options: remoteUsers, width, height, fps, durationMs, localVideo, statsIntervalMs, frameFormat, rowPadding. */
    public static function simulateCall(options:Object):void { rtc.simulateCall(options); }
    public static function waitCallEnd():void { rtc.waitCallEnd(); }
    public static function framesDelivered(userId:String, videoKind:int):Number { return rtc.framesDelivered(userId, videoKind); }
}
}
