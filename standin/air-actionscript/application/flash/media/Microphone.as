package flash.media {
import flash.events.EventDispatcher;
/**
 * Declaration of the runtime's microphone. Listening for
 * <code>SampleDataEvent.SAMPLE_DATA</code> delivers its samples as 32-bit
 * floats, mono, at <code>rate</code> kHz (5, 8, 11, 22 or 44).
 */
public final class Microphone extends EventDispatcher {
    public function Microphone() {}
    public static function getMicrophone(index:int = -1):Microphone { return null; }
    public static function get isSupported():Boolean { return false; }
    public static function get names():Array { return null; }
    public function get name():String { return null; }
    public function get index():int { return 0; }
    public function get muted():Boolean { return false; }
    public function get rate():int { return 0; }
    public function set rate(value:int):void {}
    public function get gain():Number { return 0; }
    public function set gain(value:Number):void {}
    public function get activityLevel():Number { return 0; }
    public function setSilenceLevel(silenceLevel:Number, timeout:int = -1):void {}
    public function setUseEchoSuppression(useEchoSuppression:Boolean):void {}
    public function setLoopBack(state:Boolean = true):void {}
}
}
