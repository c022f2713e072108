package flash.display {
/** Declaration of the runtime's sprite. */
public class Sprite extends DisplayObjectContainer {
    public function Sprite() {}
    public function get graphics():Graphics { return null; }
    public function get buttonMode():Boolean { return false; }
    public function set buttonMode(value:Boolean):void {}
    public function get useHandCursor():Boolean { return false; }
    public function set useHandCursor(value:Boolean):void {}
}
}
