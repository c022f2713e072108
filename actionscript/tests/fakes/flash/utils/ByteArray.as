package flash.utils {
import bridge.bridge_internal;

/**
 * Fake of the runtime's byte array: the bytes in a Uint8Array that grows by
 * doubling, copied in bulk; multi-byte values through a DataView.
 */
public class ByteArray {
    private var data:Uint8Array = new Uint8Array(0);
    private var view:DataView = new DataView(data.buffer);
    private var _length:uint = 0;
    private var _position:uint = 0;
    private var _endian:String = Endian.BIG_ENDIAN;

    public function ByteArray() {}
    public function get length():uint { return _length; }
    public function set length(value:uint):void {
        reserve(value);
        if (value > _length) data.fill(0, _length, value);
        _length = value;
        if (_position > value) _position = value;
    }
    public function get position():uint { return _position; }
    public function set position(value:uint):void { _position = value; }
    public function get bytesAvailable():uint { return _position < _length ? _length - _position : 0; }
    public function get endian():String { return _endian; }
    public function set endian(value:String):void {
        if (value != Endian.BIG_ENDIAN && value != Endian.LITTLE_ENDIAN) throw new RangeError("Error #2008: Parameter endian must be one of the accepted values.");
        _endian = value;
    }
    public function clear():void {
        setStorage(new Uint8Array(0));
        _length = 0;
        _position = 0;
    }
    public function readByte():int {
        need(1);
        return view.getInt8(_position++);
    }
    public function readUnsignedByte():uint {
        need(1);
        return data[_position++];
    }
    public function readShort():int {
        need(2);
        var v:int = view.getInt16(_position, little);
        _position += 2;
        return v;
    }
    public function readUnsignedInt():uint {
        need(4);
        var v:uint = view.getUint32(_position, little);
        _position += 4;
        return v;
    }
    public function readFloat():Number {
        need(4);
        var v:Number = view.getFloat32(_position, little);
        _position += 4;
        return v;
    }
    public function readBytes(bytes:ByteArray, offset:uint = 0, length:uint = 0):void {
        if (length == 0) length = bytesAvailable;
        need(length);
        bytes.put(data.subarray(_position, _position + length), offset);
        _position += length;
    }
    public function writeByte(value:int):void {
        grow(1);
        data[_position++] = value & 0xff;
    }
    public function writeShort(value:int):void {
        grow(2);
        view.setInt16(_position, value << 16 >> 16, little);
        _position += 2;
    }
    public function writeUnsignedInt(value:uint):void {
        grow(4);
        view.setUint32(_position, value, little);
        _position += 4;
    }
    public function writeFloat(value:Number):void {
        grow(4);
        view.setFloat32(_position, value, little);
        _position += 4;
    }
    public function writeBytes(bytes:ByteArray, offset:uint = 0, length:uint = 0):void {
        if (offset > bytes._length) throw new RangeError("Error #2006: The supplied index is out of bounds.");
        if (length == 0) length = bytes._length - offset;
        if (offset + length > bytes._length) throw new RangeError("Error #2006: The supplied index is out of bounds.");
        var from:Uint8Array = bytes.data.subarray(offset, offset + length);
        // Written onto itself: the source moves if the storage grows.
        if (bytes == this) from = from.slice();
        put(from, _position);
        _position += length;
    }

    /** The bytes, exactly `length` of them, sharing the storage. */
    bridge_internal function bytes():Uint8Array { return data.subarray(0, _length); }
    /** Takes `bytes` over as the whole content (the native side's answer). */
    bridge_internal function adopt(bytes:Uint8Array):void {
        setStorage(bytes);
        _length = bytes.length;
        if (_position > _length) _position = _length;
    }

    private function get little():Boolean { return _endian == Endian.LITTLE_ENDIAN; }
    private function need(count:uint):void {
        if (bytesAvailable < count) throw new RangeError("Error #2030: End of file was encountered.");
    }
    // Room for `count` bytes at the position; the length follows.
    private function grow(count:uint):void {
        var end:uint = _position + count;
        if (end > _length) length = end;
    }
    private function put(from:Uint8Array, at:uint):void {
        var end:uint = at + from.length;
        if (end > _length) length = end;
        data.set(from, at);
    }
    private function reserve(size:uint):void {
        if (size <= data.length) return;
        var grown:Uint8Array = new Uint8Array(Math.max(size, data.length * 2, 64));
        grown.set(data.subarray(0, _length));
        setStorage(grown);
    }
    private function setStorage(bytes:Uint8Array):void {
        data = bytes;
        view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
    }
}
}
