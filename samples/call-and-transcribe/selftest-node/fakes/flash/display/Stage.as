package flash.display {
import appfakes.Application;
/** Fake of the runtime's stage: its settings, and the frame rate the frames come at. */
public class Stage extends DisplayObjectContainer {
    private var settings:Object = {align: "", scaleMode: "showAll", stageWidth: 1200, stageHeight: 780};
    public function Stage() {}
    public function get align():String { return settings.align; }
    public function set align(value:String):void { settings.align = value; }
    public function get scaleMode():String { return settings.scaleMode; }
    public function set scaleMode(value:String):void { settings.scaleMode = value; }
    public function get stageWidth():int { return settings.stageWidth; }
    public function set stageWidth(value:int):void { settings.stageWidth = value; }
    public function get stageHeight():int { return settings.stageHeight; }
    public function set stageHeight(value:int):void { settings.stageHeight = value; }
    public function get frameRate():Number { return Application.getFrameRate(); }
    public function set frameRate(value:Number):void { Application.setFrameRate(value); }
    public function get focus():InteractiveObject { return null; }
    public function set focus(value:InteractiveObject):void {}
}
}
