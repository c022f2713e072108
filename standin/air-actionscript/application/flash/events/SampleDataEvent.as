package flash.events {
import flash.utils.ByteArray;
/** Declaration of the runtime's event that carries sound samples. */
public class SampleDataEvent extends flash.events.Event {
    public static const SAMPLE_DATA:String = "sampleData";
    public function SampleDataEvent(type:String, bubbles:Boolean = false, cancelable:Boolean = false, theposition:Number = 0, thedata:ByteArray = null) { super(type, bubbles, cancelable); }
    public function get data():ByteArray { return null; }
    public function set data(thedata:ByteArray):void {}
    public function get position():Number { return 0; }
    public function set position(theposition:Number):void {}
    override public function clone():flash.events.Event { return null; }
    override public function toString():String { return null; }
}
}
