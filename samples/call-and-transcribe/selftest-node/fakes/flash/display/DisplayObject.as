package flash.display {
import appfakes.Application;
import flash.events.EventDispatcher;
/** Fake of the runtime's base display object: a position, and the stage's frames. */
public class DisplayObject extends EventDispatcher {
    private static var theStage:Stage;
    private var props:Object = {x: 0, y: 0, width: 0, height: 0, scaleX: 1, scaleY: 1, visible: true, alpha: 1, name: null};
    public function DisplayObject() { Application.showFrames(this); }
    public function get x():Number { return props.x; }
    public function set x(value:Number):void { props.x = value; }
    public function get y():Number { return props.y; }
    public function set y(value:Number):void { props.y = value; }
    public function get width():Number { return props.width; }
    public function set width(value:Number):void { props.width = value; }
    public function get height():Number { return props.height; }
    public function set height(value:Number):void { props.height = value; }
    public function get scaleX():Number { return props.scaleX; }
    public function set scaleX(value:Number):void { props.scaleX = value; }
    public function get scaleY():Number { return props.scaleY; }
    public function set scaleY(value:Number):void { props.scaleY = value; }
    public function get visible():Boolean { return props.visible; }
    public function set visible(value:Boolean):void { props.visible = value; }
    public function get alpha():Number { return props.alpha; }
    public function set alpha(value:Number):void { props.alpha = value; }
    public function get name():String { return props.name; }
    public function set name(value:String):void { props.name = value; }
    public function get parent():DisplayObjectContainer { return null; }
    /** The one window's stage, for every object: the document class is on it from the start. */
    public function get stage():Stage {
        if (theStage == null) theStage = new Stage();
        return theStage;
    }
}
}
