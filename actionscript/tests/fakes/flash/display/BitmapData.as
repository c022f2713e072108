package flash.display {
import bridge.bridge_internal;
import flash.geom.Rectangle;
import flash.utils.ByteArray;
/**
 * Fake of the runtime's bitmap: 32-bit pixels (0xAARRGGBB) in storage laid
 * out as the runtime may lay it out, rows of lineStride32 values (the width
 * or more) stored top to bottom or bottom to top, as a test sets for the
 * bitmaps it makes next. The bridge hands a native function this storage
 * itself. The runtime's errors for bad sizes, short input and the size of
 * a disposed bitmap.
 */
public class BitmapData {
    use namespace bridge_internal;
    private static var nextPadding:int = 0;
    private static var nextInvertedY:Boolean = false;
    private var _width:int;
    private var _height:int;
    private var _transparent:Boolean;
    private var stride:int;
    private var invertedY:Boolean;
    private var disposed:Boolean = false;
    private var pixels:Uint32Array;
    public function BitmapData(width:int, height:int, transparent:Boolean = true, fillColor:uint = 0xFFFFFFFF) {
        if (width <= 0 || height <= 0) throw new ArgumentError("Error #2015: Invalid BitmapData.", 2015);
        _width = width;
        _height = height;
        _transparent = transparent;
        stride = width + nextPadding;
        invertedY = nextInvertedY;
        pixels = new Uint32Array(stride * height);
        pixels.fill(opaque(fillColor));
    }
    // A disposed bitmap's size is no longer there to read.
    public function get width():int { return valid()._width; }
    public function get height():int { return valid()._height; }
    public function get transparent():Boolean { return _transparent; }
    public function get rect():Rectangle { return new Rectangle(0, 0, _width, _height); }
    public function setPixels(rect:Rectangle, inputByteArray:ByteArray):void {
        for (var y:int = rect.y; y < rect.y + rect.height; y++) {
            for (var x:int = rect.x; x < rect.x + rect.width; x++) {
                if (inputByteArray.bytesAvailable < 4) throw new RangeError("Error #2030: End of file was encountered.");
                var p:uint = inputByteArray.readUnsignedInt();
                if (x < _width && y < _height && x >= 0 && y >= 0) pixels[at(x, y)] = opaque(p);
            }
        }
    }
    public function getPixel32(x:int, y:int):uint {
        if (x < 0 || y < 0 || x >= _width || y >= _height) return 0;
        return pixels[at(x, y)];
    }
    public function dispose():void {
        pixels = new Uint32Array(0);
        disposed = true;
        _width = 0;
        _height = 0;
        stride = 0;
    }
    public function encode(rect:Rectangle, compressor:Object, byteArray:ByteArray = null):ByteArray {
        throw new Error("BitmapData.encode: not faked for the libraries' tests");
    }
    /** The storage of bitmaps made from now on: each row `padding` values longer than the width, rows bottom-up when `invertedY`. */
    bridge_internal static function layout(padding:int, invertedY:Boolean):void {
        nextPadding = padding;
        nextInvertedY = invertedY;
    }
    /** What the bridge passes the runtime stand-in: the storage itself. */
    bridge_internal function storage():Object {
        return {width: _width, height: _height, transparent: _transparent, lineStride32: stride, invertedY: invertedY,
            disposed: disposed, pixels: pixels};
    }
    /** The padding values of every row, in storage order. */
    bridge_internal function padding():Array {
        var out:Array = [];
        for (var row:int = 0; row < _height; row++) {
            for (var x:int = _width; x < stride; x++) out.push(pixels[row * stride + x]);
        }
        return out;
    }
    private function valid():BitmapData {
        if (disposed) throw new ArgumentError("Error #2015: Invalid BitmapData.", 2015);
        return this;
    }
    private function at(x:int, y:int):int { return (invertedY ? _height - 1 - y : y) * stride + x; }
    private function opaque(p:uint):uint { return _transparent ? p : uint((p | 0xFF000000) >>> 0); }
}
}
