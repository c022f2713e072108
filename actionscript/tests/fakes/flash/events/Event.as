package flash.events {
/** Fake of the runtime's base event class. */
public class Event {
    public static const ENTER_FRAME:String = "enterFrame";
    public static const EXITING:String = "exiting";
    private var _type:String;
    private var _bubbles:Boolean;
    private var _cancelable:Boolean;
    private var _prevented:Boolean;
    internal var _target:Object;
    internal var _currentTarget:Object;
    internal var _stopped:Boolean;

    public function Event(type:String, bubbles:Boolean = false, cancelable:Boolean = false) {
        _type = type;
        _bubbles = bubbles;
        _cancelable = cancelable;
    }
    public function get type():String { return _type; }
    public function get bubbles():Boolean { return _bubbles; }
    public function get cancelable():Boolean { return _cancelable; }
    public function get target():Object { return _target; }
    public function get currentTarget():Object { return _currentTarget; }
    public function clone():flash.events.Event { return new flash.events.Event(_type, _bubbles, _cancelable); }
    public function toString():String { return formatToString("Event", "type", "bubbles", "cancelable"); }
    public function formatToString(className:String, ... rest):String {
        var parts:Array = [];
        for (var i:int = 0; i < rest.length; i++) parts.push(rest[i] + "=" + this[rest[i]]);
        return "[" + className + " " + parts.join(" ") + "]";
    }
    public function stopPropagation():void { _stopped = true; }
    public function stopImmediatePropagation():void { _stopped = true; }
    public function preventDefault():void { if (_cancelable) _prevented = true; }
    public function isDefaultPrevented():Boolean { return _prevented; }
}
}
