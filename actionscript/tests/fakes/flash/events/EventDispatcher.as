package flash.events {
/** Fake of the runtime's event dispatcher: listeners in order of priority, then of adding. */
public class EventDispatcher implements IEventDispatcher {
    // Keys carry a prefix: an event type may be any text, "hasOwnProperty" too.
    private var listeners:Object = {};
    private var targetOf:IEventDispatcher;

    public function EventDispatcher(target:IEventDispatcher = null) {
        targetOf = target;
    }
    public function addEventListener(type:String, listener:Function, useCapture:Boolean = false, priority:int = 0, useWeakReference:Boolean = false):void {
        var key:String = "t:" + type;
        var list:Array = listeners.hasOwnProperty(key) ? listeners[key] : (listeners[key] = []);
        for (var i:int = 0; i < list.length; i++) if (list[i].listener == listener) return;
        var at:int = list.length;
        while (at > 0 && list[at - 1].priority < priority) at--;
        list.splice(at, 0, {listener: listener, priority: priority});
    }
    public function removeEventListener(type:String, listener:Function, useCapture:Boolean = false):void {
        var key:String = "t:" + type;
        if (!listeners.hasOwnProperty(key)) return;
        var list:Array = listeners[key];
        for (var i:int = 0; i < list.length; i++) {
            if (list[i].listener == listener) {
                list.splice(i, 1);
                return;
            }
        }
    }
    public function dispatchEvent(event:flash.events.Event):Boolean {
        if (event._target != null) event = event.clone();
        event._target = targetOf != null ? targetOf : this;
        event._currentTarget = event._target;
        var key:String = "t:" + event.type;
        if (!listeners.hasOwnProperty(key)) return true;
        var list:Array = listeners[key].concat();
        for (var i:int = 0; i < list.length && !event._stopped; i++) list[i].listener(event);
        return !event.isDefaultPrevented();
    }
    public function hasEventListener(type:String):Boolean {
        var key:String = "t:" + type;
        return listeners.hasOwnProperty(key) && listeners[key].length > 0;
    }
    public function willTrigger(type:String):Boolean { return hasEventListener(type); }
}
}
