package flash.display {
/** Fake of the runtime's sprite for the sample's tests: drawing goes nowhere. */
public class Sprite extends DisplayObjectContainer {
    private var canvas:Graphics = new Graphics();
    public function Sprite() {}
    public function get graphics():Graphics { return canvas; }
    public function get buttonMode():Boolean { return false; }
    public function set buttonMode(value:Boolean):void {}
    public function get useHandCursor():Boolean { return false; }
    public function set useHandCursor(value:Boolean):void {}
}
}
