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
    /**
     * events: {type, taskId, result, sentenceIndex, sentenceTime, sentenceBeginTime, confidence, statusCode},
     * the type an event type's name ("SentenceEnd") or a number; a TaskFailed's message in result.
     */
    public static function queueEvents(events:Array):void { nls.queueEvents(events); }
    /** The service refuses the next start with this status (0: it does not). */
    public static function setStartRefused(statusCode:int):void { nls.setStartRefused(statusCode); }
    /** The service answers the next stop with a failure of this status (0: it does not). */
    public static function setEndFails(statusCode:int):void { nls.setEndFails(statusCode); }
    /** The service fails the running tasks now (a TaskFailed, then Close, come in). */
    public static function failService(statusCode:int):void { nls.failService(statusCode); }
    /** The SDK's own Close after the end surfaces on a later call, or goes with a release. */
    public static function setCloseLate(late:Boolean):void { nls.setCloseLate(late); }
    /** How long the first chunk, the last chunk and a release of a running request block. */
    public static function setBlockingTimes(firstMs:int, lastMs:int, releaseMs:int):void { nls.setBlockingTimes(firstMs, lastMs, releaseMs); }
    /** The payload members the last started task sent: an Object of texts. */
    public static function startedPayload():Object { return nls.startedPayload(); }
    public static function liveRequests():int { return nls.liveRequests(); }
    public static function misuse():int { return nls.misuse(); }
    public static function setVoiceActivitySimulation(on:Boolean):void { nls.setVoiceActivitySimulation(on); }
    public static function reset():void { nls.reset(); }
}
}
