package flash.utils {
/** Fake of the runtime's byte array: bytes in an Array, floats through a DataView. */
public class ByteArray {
    private var bytes:Array = [];
    private var _position:uint = 0;
    private var _endian:String = Endian.BIG_ENDIAN;
    private static var scratch:DataView = new DataView(new ArrayBuffer(4));

    public function ByteArray() {}
    public function get length():uint { return bytes.length; }
    public function set length(value:uint):void {
        while (bytes.length < value) bytes.push(0);
        bytes.length = value;
        if (_position > value) _position = value;
    }
    public function get position():uint { return _position; }
    public function set position(value:uint):void { _position = value; }
    public function get bytesAvailable():uint { return _position < bytes.length ? bytes.length - _position : 0; }
    public function get endian():String { return _endian; }
    public function set endian(value:String):void {
        if (value != Endian.BIG_ENDIAN && value != Endian.LITTLE_ENDIAN) throw new RangeError("Error #2008: Parameter endian must be one of the accepted values.");
        _endian = value;
    }
    public function clear():void {
        bytes = [];
        _position = 0;
    }
    public function readByte():int {
        var b:uint = readUnsignedByte();
        return b >= 128 ? b - 256 : b;
    }
    public function readUnsignedByte():uint {
        if (bytesAvailable < 1) throw new RangeError("Error #2030: End of file was encountered.");
        return bytes[_position++];
    }
    public function readShort():int {
        var v:uint = readUnsigned(2);
        return v >= 32768 ? v - 65536 : v;
    }
    public function readUnsignedInt():uint { return readUnsigned(4); }
    public function readFloat():Number {
        var v:uint = readUnsigned(4);
        scratch.setUint32(0, v);
        return scratch.getFloat32(0);
    }
    public function readBytes(bytes:ByteArray, offset:uint = 0, length:uint = 0):void {
        if (length == 0) length = bytesAvailable;
        if (length > bytesAvailable) throw new RangeError("Error #2030: End of file was encountered.");
        var keep:uint = bytes.position;
        bytes.position = offset;
        for (var i:uint = 0; i < length; i++) bytes.writeByte(this.bytes[_position++]);
        bytes.position = keep;
    }
    public function writeByte(value:int):void { put(value & 0xff); }
    public function writeShort(value:int):void { writeUnsigned(value & 0xffff, 2); }
    public function writeUnsignedInt(value:uint):void { writeUnsigned(value, 4); }
    public function writeFloat(value:Number):void {
        scratch.setFloat32(0, value);
        writeUnsigned(scratch.getUint32(0), 4);
    }
    public function writeBytes(bytes:ByteArray, offset:uint = 0, length:uint = 0):void {
        if (length == 0) length = bytes.length - offset;
        var keep:uint = bytes.position;
        bytes.position = offset;
        for (var i:uint = 0; i < length; i++) put(bytes.readUnsignedByte());
        bytes.position = keep;
    }

    private function put(b:uint):void {
        while (bytes.length < _position) bytes.push(0);
        bytes[_position++] = b;
    }
    private function readUnsigned(count:int):uint {
        if (bytesAvailable < count) throw new RangeError("Error #2030: End of file was encountered.");
        var v:Number = 0;
        for (var i:int = 0; i < count; i++) {
            var b:uint = bytes[_position + (_endian == Endian.BIG_ENDIAN ? i : count - 1 - i)];
            v = v * 256 + b;
        }
        _position += count;
        return uint(v);
    }
    private function writeUnsigned(value:Number, count:int):void {
        var out:Array = [];
        for (var i:int = 0; i < count; i++) {
            out.push(value % 256);
            value = Math.floor(value / 256);
        }
        if (_endian == Endian.BIG_ENDIAN) out.reverse();
        for (i = 0; i < count; i++) put(out[i]);
    }
}
}
