package flash.events {
/** Fake of the runtime's interface of event dispatchers. */
public interface IEventDispatcher {
    function addEventListener(type:String, listener:Function, useCapture:Boolean = false, priority:int = 0, useWeakReference:Boolean = false):void;
    function removeEventListener(type:String, listener:Function, useCapture:Boolean = false):void;
    function dispatchEvent(event:flash.events.Event):Boolean;
    function hasEventListener(type:String):Boolean;
    function willTrigger(type:String):Boolean;
}
}
