package flash.utils {
/** Declaration of the runtime's byte array (the part the libraries and their tests use). */
public class ByteArray {
    public function ByteArray() {}
    public function get length():uint { return 0; }
    public function set length(value:uint):void {}
    public function get position():uint { return 0; }
    public function set position(value:uint):void {}
    public function get bytesAvailable():uint { return 0; }
    public function get endian():String { return null; }
    public function set endian(value:String):void {}
    public function clear():void {}
    public function readByte():int { return 0; }
    public function readUnsignedByte():uint { return 0; }
    public function readShort():int { return 0; }
    public function readUnsignedInt():uint { return 0; }
    public function readFloat():Number { return 0; }
    public function readBytes(bytes:ByteArray, offset:uint = 0, length:uint = 0):void {}
    public function writeByte(value:int):void {}
    public function writeShort(value:int):void {}
    public function writeUnsignedInt(value:uint):void {}
    public function writeFloat(value:Number):void {}
    public function writeBytes(bytes:ByteArray, offset:uint = 0, length:uint = 0):void {}
}
}
