package flash.display {
/** Declaration of the runtime's display object that takes mouse and keyboard input. */
public class InteractiveObject extends DisplayObject {
    public function InteractiveObject() {}
    public function get mouseEnabled():Boolean { return false; }
    public function set mouseEnabled(value:Boolean):void {}
    public function get tabEnabled():Boolean { return false; }
    public function set tabEnabled(value:Boolean):void {}
    public function get tabIndex():int { return 0; }
    public function set tabIndex(value:int):void {}
}
}
