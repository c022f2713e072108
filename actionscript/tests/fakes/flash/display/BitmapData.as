package flash.display {
import flash.geom.Rectangle;
import flash.utils.ByteArray;
/** Fake of the runtime's bitmap: 32-bit pixels in an Array, the runtime's errors for bad sizes and short input. */
public class BitmapData {
    private var _width:int;
    private var _height:int;
    private var _transparent:Boolean;
    private var pixels:Array;
    public function BitmapData(width:int, height:int, transparent:Boolean = true, fillColor:uint = 0xFFFFFFFF) {
        if (width <= 0 || height <= 0) throw new RangeError("Error #2015: Invalid BitmapData.");
        _width = width;
        _height = height;
        _transparent = transparent;
        pixels = [];
        for (var i:int = 0; i < width * height; i++) pixels.push(opaque(fillColor));
    }
    public function get width():int { return _width; }
    public function get height():int { return _height; }
    public function get transparent():Boolean { return _transparent; }
    public function get rect():Rectangle { return new Rectangle(0, 0, _width, _height); }
    public function setPixels(rect:Rectangle, inputByteArray:ByteArray):void {
        for (var y:int = rect.y; y < rect.y + rect.height; y++) {
            for (var x:int = rect.x; x < rect.x + rect.width; x++) {
                if (inputByteArray.bytesAvailable < 4) throw new RangeError("Error #2030: End of file was encountered.");
                var p:uint = inputByteArray.readUnsignedInt();
                if (x < _width && y < _height && x >= 0 && y >= 0) pixels[y * _width + x] = opaque(p);
            }
        }
    }
    public function getPixel32(x:int, y:int):uint {
        if (x < 0 || y < 0 || x >= _width || y >= _height) return 0;
        return pixels[y * _width + x];
    }
    public function dispose():void {
        pixels = [];
        _width = 0;
        _height = 0;
    }
    public function encode(rect:Rectangle, compressor:Object, byteArray:ByteArray = null):ByteArray {
        throw new Error("BitmapData.encode: not faked for the libraries' tests");
    }
    private function opaque(p:uint):uint { return _transparent ? p : uint((p | 0xFF000000) >>> 0); }
}
}
