package flash.events {
import flash.display.InteractiveObject;
/** Declaration of the runtime's mouse event (the part applications here use). */
public class MouseEvent extends flash.events.Event {
    public static const CLICK:String = "click";
    public static const MOUSE_DOWN:String = "mouseDown";
    public static const MOUSE_UP:String = "mouseUp";
    public static const ROLL_OVER:String = "rollOver";
    public static const ROLL_OUT:String = "rollOut";
    public function MouseEvent(type:String, bubbles:Boolean = true, cancelable:Boolean = false, localX:Number = NaN, localY:Number = NaN, relatedObject:InteractiveObject = null, ctrlKey:Boolean = false, altKey:Boolean = false, shiftKey:Boolean = false, buttonDown:Boolean = false, delta:int = 0, commandKey:Boolean = false, controlKey:Boolean = false, clickCount:int = 0) { super(type, bubbles, cancelable); }
    public function get localX():Number { return 0; }
    public function get localY():Number { return 0; }
    public function get stageX():Number { return 0; }
    public function get stageY():Number { return 0; }
    public function get shiftKey():Boolean { return false; }
    public function get ctrlKey():Boolean { return false; }
    override public function clone():flash.events.Event { return null; }
    override public function toString():String { return null; }
}
}
