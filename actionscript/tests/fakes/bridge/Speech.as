package bridge {
import flash.utils.ByteArray;

/**
 * The speech SDK stand-in's controls. The first use of any of them turns the
 * simulator flavour (voice activity turned into events) off for the process.
 */
public class Speech {
    use namespace bridge_internal;

    private static function get nls():Object { return Bridge.addon.nls; }

    public static function calls():Array { return nls.calls(); }
    public static function clearCalls():void { nls.clearCalls(); }
    /** Every chunk sent: {bytes:ByteArray, size, status, flag}. */
    public static function chunks():Array {
        return nls.chunks().map(function (c:Object, i:int, all:Array):Object {
            return {bytes: Bridge.byteArray(c.bytes), size: c.size, status: c.status, flag: c.flag};
        });
    }
    public static function setRecording(on:Boolean):void { nls.setRecording(on); }
    public static function chunkCount():Number { return nls.chunkCount(); }
    public static function setCreateFails(fails:Boolean):void { nls.setCreateFails(fails); }
    public static function setSendResult(value:int):void { nls.setSendResult(value); }
    /** events: {type, taskId, result, sentenceIndex, sentenceTime, sentenceBeginTime, confidence}. */
    public static function queueEvents(events:Array):void { nls.queueEvents(events); }
    public static function liveRequests():int { return nls.liveRequests(); }
    public static function misuse():int { return nls.misuse(); }
    public static function setVoiceActivitySimulation(on:Boolean):void { nls.setVoiceActivitySimulation(on); }
    public static function reset():void { nls.reset(); }
}
}
