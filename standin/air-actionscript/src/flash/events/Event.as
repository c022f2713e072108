package flash.events {
/** Declaration of the runtime's base event class. */
public class Event {
    public static const ENTER_FRAME:String = "enterFrame";
    public static const EXITING:String = "exiting";
    public function Event(type:String, bubbles:Boolean = false, cancelable:Boolean = false) {}
    public function get type():String { return null; }
    public function get bubbles():Boolean { return false; }
    public function get cancelable():Boolean { return false; }
    public function get target():Object { return null; }
    public function get currentTarget():Object { return null; }
    public function clone():flash.events.Event { return null; }
    public function toString():String { return null; }
    public function formatToString(className:String, ... rest):String { return null; }
    public function stopPropagation():void {}
    public function stopImmediatePropagation():void {}
    public function preventDefault():void {}
    public function isDefaultPrevented():Boolean { return false; }
}
}
