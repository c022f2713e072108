package flash.events {
/** Declaration of the runtime's status event, raised by extension contexts. */
public class StatusEvent extends flash.events.Event {
    public static const STATUS:String = "status";
    public function StatusEvent(type:String, bubbles:Boolean = false, cancelable:Boolean = false, code:String = "", level:String = "") { super(type, bubbles, cancelable); }
    public function get code():String { return null; }
    public function set code(value:String):void {}
    public function get level():String { return null; }
    public function set level(value:String):void {}
    override public function clone():flash.events.Event { return null; }
    override public function toString():String { return null; }
}
}
