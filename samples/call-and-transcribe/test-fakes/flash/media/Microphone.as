package flash.media {
import flash.events.EventDispatcher;
/**
 * Fake of the runtime's microphone for the sample's tests: the one the
 * machine has (or none), and a device that may keep a rate of its own.
 */
public final class Microphone extends EventDispatcher {
    /** The machine's microphone; null: none. */
    public static var machine:Microphone = null;
    /** The rate the device keeps whatever is asked, in kHz; 0: the one asked. */
    public var keptRate:int = 0;
    private var asked:int = 8;

    public function Microphone() {}
    public static function getMicrophone(index:int = -1):Microphone { return machine; }
    public static function get isSupported():Boolean { return machine != null; }
    public static function get names():Array { return machine == null ? [] : [machine.name]; }
    public function get name():String { return "Test microphone"; }
    public function get index():int { return 0; }
    public function get muted():Boolean { return false; }
    public function get rate():int { return keptRate != 0 ? keptRate : asked; }
    public function set rate(value:int):void { asked = value; }
    public function get gain():Number { return 50; }
    public function set gain(value:Number):void {}
    public function get activityLevel():Number { return 0; }
    public function setSilenceLevel(silenceLevel:Number, timeout:int = -1):void {}
    public function setUseEchoSuppression(useEchoSuppression:Boolean):void {}
    public function setLoopBack(state:Boolean = true):void {}
}
}
