package flash.display {
import bridge.bridge_internal;
import flash.geom.Rectangle;
import flash.utils.ByteArray;
import flash.utils.Endian;
/**
 * Fake of the runtime's bitmap that keeps its pixels: 0xAARRGGBB words,
 * which the bridge hands a native function as the bitmap's storage; a
 * whole-bitmap setPixels of little-endian bytes being one bulk copy so that
 * a long run measures the extensions rather than this fake. An opaque
 * bitmap shows alpha 0xFF, as the runtime's does.
 */
public class BitmapData {
    use namespace bridge_internal;
    private var _width:int;
    private var _height:int;
    private var _transparent:Boolean;
    private var words:Uint32Array;
    private var bytes:Uint8Array;
    public function BitmapData(width:int, height:int, transparent:Boolean = true, fillColor:uint = 0xFFFFFFFF) {
        if (width <= 0 || height <= 0) throw new ArgumentError("Error #2015: Invalid BitmapData.", 2015);
        _width = width;
        _height = height;
        _transparent = transparent;
        words = new Uint32Array(width * height);
        words.fill(fillColor);
        bytes = new Uint8Array(words.buffer);
    }
    public function get width():int { return _width; }
    public function get height():int { return _height; }
    public function get transparent():Boolean { return _transparent; }
    public function get rect():Rectangle { return new Rectangle(0, 0, _width, _height); }
    public function setPixels(rect:Rectangle, inputByteArray:ByteArray):void {
        var count:int = rect.width * rect.height;
        if (inputByteArray.bytesAvailable < count * 4) throw new RangeError("Error #2030: End of file was encountered.");
        var whole:Boolean = rect.x == 0 && rect.y == 0 && rect.width == _width && rect.height == _height;
        if (whole && inputByteArray.endian == Endian.LITTLE_ENDIAN) {
            var from:uint = inputByteArray.position;
            bytes.set(inputByteArray.bytes().subarray(from, from + count * 4));
            inputByteArray.position = from + count * 4;
            return;
        }
        for (var y:int = rect.y; y < rect.y + rect.height; y++) {
            for (var x:int = rect.x; x < rect.x + rect.width; x++) {
                var p:uint = inputByteArray.readUnsignedInt();
                if (x >= 0 && y >= 0 && x < _width && y < _height) words[y * _width + x] = p;
            }
        }
    }
    public function getPixel32(x:int, y:int):uint {
        if (x < 0 || y < 0 || x >= _width || y >= _height) return 0;
        var p:uint = words[y * _width + x];
        return _transparent ? p : uint((p | 0xFF000000) >>> 0);
    }
    /**
     * What the bridge passes the runtime stand-in: the storage itself, rows
     * top to bottom with no padding, lent as the runtime lends it (without
     * the stand-in's checking copies, which the libraries' tests keep).
     */
    bridge_internal function storage():Object {
        return {width: _width, height: _height, transparent: _transparent, lineStride32: _width, invertedY: false,
            disposed: _width == 0, pixels: words, lentDirectly: true};
    }
    public function dispose():void {
        words = new Uint32Array(0);
        bytes = new Uint8Array(0);
        _width = 0;
        _height = 0;
    }
    /** PNG only (the options are a PNGEncoderOptions): 8-bit RGB, or RGBA when transparent. */
    public function encode(rect:Rectangle, compressor:Object, byteArray:ByteArray = null):ByteArray {
        if (!(compressor is PNGEncoderOptions)) throw new Error("BitmapData fake: only PNG is encoded");
        var zlib:Object = require("zlib");
        var channels:int = _transparent ? 4 : 3;
        var w:int = rect.width;
        var h:int = rect.height;
        var raw:Uint8Array = new Uint8Array((w * channels + 1) * h);
        var at:int = 0;
        for (var y:int = 0; y < h; y++) {
            raw[at++] = 0;
            for (var x:int = 0; x < w; x++) {
                var p:uint = getPixel32(rect.x + x, rect.y + y);
                raw[at++] = (p >>> 16) & 0xFF;
                raw[at++] = (p >>> 8) & 0xFF;
                raw[at++] = p & 0xFF;
                if (channels == 4) raw[at++] = p >>> 24;
            }
        }
        var header:Object = buffer().alloc(13);
        header.writeUInt32BE(w, 0);
        header.writeUInt32BE(h, 4);
        header.writeUInt8(8, 8);
        header.writeUInt8(channels == 4 ? 6 : 2, 9);
        var png:Object = buffer().concat([buffer().from([0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A]),
            chunk("IHDR", header), chunk("IDAT", zlib.deflateSync(raw)), chunk("IEND", buffer().alloc(0))]);
        var out:ByteArray = byteArray != null ? byteArray : new ByteArray();
        var encoded:ByteArray = new ByteArray();
        encoded.adopt(new Uint8Array(png));
        out.writeBytes(encoded);
        return out;
    }
    private static function chunk(type:String, data:Object):Object {
        var length:Object = buffer().alloc(4);
        length.writeUInt32BE(data.length, 0);
        var typed:Object = buffer().concat([buffer().from(type, "ascii"), data]);
        var crc:Object = buffer().alloc(4);
        crc.writeUInt32BE(require("zlib").crc32(typed), 0);
        return buffer().concat([length, typed, crc]);
    }
    private static function buffer():Object { return require("buffer").Buffer; }
}
}
