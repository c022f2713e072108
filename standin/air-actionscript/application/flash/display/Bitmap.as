package flash.display {
/** Declaration of the runtime's display object that shows a BitmapData. */
public class Bitmap extends DisplayObject {
    public function Bitmap(bitmapData:BitmapData = null, pixelSnapping:String = "auto", smoothing:Boolean = false) {}
    public function get bitmapData():BitmapData { return null; }
    public function set bitmapData(value:BitmapData):void {}
    public function get smoothing():Boolean { return false; }
    public function set smoothing(value:Boolean):void {}
    public function get pixelSnapping():String { return null; }
    public function set pixelSnapping(value:String):void {}
}
}
