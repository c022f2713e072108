package flash.filesystem {
import bridge.bridge_internal;
import flash.events.EventDispatcher;
import flash.utils.ByteArray;
/** Fake of the runtime's synchronous file access: a file read whole on open, or written whole on close. */
public class FileStream extends EventDispatcher {
    use namespace bridge_internal;
    private var file:File;
    private var mode:String;
    private var content:Uint8Array;
    private var at:uint;
    private var parts:Array;
    public function FileStream() {}
    public function open(file:File, fileMode:String):void {
        this.file = file;
        mode = fileMode;
        at = 0;
        if (fileMode == FileMode.READ) content = new Uint8Array(require("fs").readFileSync(file.nativePath));
        else if (fileMode == FileMode.WRITE) parts = [];
        else throw new Error("FileStream fake: mode " + fileMode + " is not faked");
    }
    public function close():void {
        if (mode == FileMode.WRITE) {
            var fs:Object = require("fs");
            fs.mkdirSync(require("path").dirname(file.nativePath), {recursive: true});
            fs.writeFileSync(file.nativePath, buffer().concat(parts));
        }
        mode = null;
    }
    public function get bytesAvailable():uint { return content == null ? 0 : content.length - at; }
    public function readBytes(bytes:ByteArray, offset:uint = 0, length:uint = 0):void {
        if (length == 0) length = bytesAvailable;
        if (length > bytesAvailable) throw new Error("Error #3003: End of file.");
        var read:ByteArray = new ByteArray();
        read.adopt(content.slice(at, at + length));
        at += length;
        var keep:uint = bytes.position;
        bytes.position = offset;
        bytes.writeBytes(read);
        bytes.position = keep;
    }
    public function writeBytes(bytes:ByteArray, offset:uint = 0, length:uint = 0):void {
        var all:Uint8Array = bytes.bytes();
        if (length == 0) length = all.length - offset;
        parts.push(buffer().from(all.slice(offset, offset + length)));
    }
    public function writeUTFBytes(value:String):void { parts.push(buffer().from(value, "utf8")); }
    private static function buffer():Object { return require("buffer").Buffer; }
}
}
