package flash.display {
import flash.geom.Rectangle;
import flash.utils.ByteArray;
/** Declaration of the runtime's bitmap (the part the libraries and their tests use). */
public class BitmapData {
    public function BitmapData(width:int, height:int, transparent:Boolean = true, fillColor:uint = 0xFFFFFFFF) {}
    public function get width():int { return 0; }
    public function get height():int { return 0; }
    public function get transparent():Boolean { return false; }
    public function get rect():Rectangle { return null; }
    public function setPixels(rect:Rectangle, inputByteArray:ByteArray):void {}
    public function getPixel32(x:int, y:int):uint { return 0; }
    public function dispose():void {}
    public function encode(rect:Rectangle, compressor:Object, byteArray:ByteArray = null):ByteArray { return null; }
}
}
