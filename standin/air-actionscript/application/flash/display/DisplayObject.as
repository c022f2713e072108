package flash.display {
import flash.events.EventDispatcher;
/** Declaration of the runtime's base display object (the part applications here use). */
public class DisplayObject extends EventDispatcher {
    public function DisplayObject() {}
    public function get x():Number { return 0; }
    public function set x(value:Number):void {}
    public function get y():Number { return 0; }
    public function set y(value:Number):void {}
    public function get width():Number { return 0; }
    public function set width(value:Number):void {}
    public function get height():Number { return 0; }
    public function set height(value:Number):void {}
    public function get scaleX():Number { return 0; }
    public function set scaleX(value:Number):void {}
    public function get scaleY():Number { return 0; }
    public function set scaleY(value:Number):void {}
    public function get visible():Boolean { return false; }
    public function set visible(value:Boolean):void {}
    public function get alpha():Number { return 0; }
    public function set alpha(value:Number):void {}
    public function get name():String { return null; }
    public function set name(value:String):void {}
    public function get parent():DisplayObjectContainer { return null; }
    public function get stage():Stage { return null; }
}
}
