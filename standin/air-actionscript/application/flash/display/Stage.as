package flash.display {
/** Declaration of the runtime's stage, the root of a window's display list. */
public class Stage extends DisplayObjectContainer {
    public function Stage() {}
    public function get align():String { return null; }
    public function set align(value:String):void {}
    public function get scaleMode():String { return null; }
    public function set scaleMode(value:String):void {}
    public function get stageWidth():int { return 0; }
    public function set stageWidth(value:int):void {}
    public function get stageHeight():int { return 0; }
    public function set stageHeight(value:int):void {}
    public function get frameRate():Number { return 0; }
    public function set frameRate(value:Number):void {}
    public function get focus():InteractiveObject { return null; }
    public function set focus(value:InteractiveObject):void {}
}
}
