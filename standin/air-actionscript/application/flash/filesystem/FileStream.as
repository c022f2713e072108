package flash.filesystem {
import flash.events.EventDispatcher;
import flash.utils.ByteArray;
/** Declaration of the runtime's synchronous file access (the part applications here use). */
public class FileStream extends EventDispatcher {
    public function FileStream() {}
    public function open(file:File, fileMode:String):void {}
    public function close():void {}
    public function get bytesAvailable():uint { return 0; }
    public function readBytes(bytes:ByteArray, offset:uint = 0, length:uint = 0):void {}
    public function writeBytes(bytes:ByteArray, offset:uint = 0, length:uint = 0):void {}
    public function writeUTFBytes(value:String):void {}
}
}
