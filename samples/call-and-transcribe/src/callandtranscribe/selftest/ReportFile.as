package callandtranscribe.selftest {
import flash.filesystem.File;
import flash.filesystem.FileMode;
import flash.filesystem.FileStream;
import flash.utils.ByteArray;

/** Files of the self-test in the application's storage folder. */
public class ReportFile {
    /** Writes `text` (UTF-8) or `bytes` into `name`; answers its path. */
    public static function write(name:String, text:String, bytes:ByteArray = null):String {
        var file:flash.filesystem.File = flash.filesystem.File.applicationStorageDirectory.resolvePath(name);
        var stream:FileStream = new FileStream();
        stream.open(file, FileMode.WRITE);
        if (text != null) stream.writeUTFBytes(text);
        if (bytes != null) stream.writeBytes(bytes, 0, bytes.length);
        stream.close();
        return file.nativePath;
    }

    /** The bytes of a file the application carries, or null when it has none of that name. */
    public static function bundled(name:String):ByteArray {
        var file:flash.filesystem.File = flash.filesystem.File.applicationDirectory.resolvePath(name);
        if (!file.exists) return null;
        var stream:FileStream = new FileStream();
        stream.open(file, FileMode.READ);
        var bytes:ByteArray = new ByteArray();
        if (stream.bytesAvailable > 0) stream.readBytes(bytes, 0, stream.bytesAvailable);
        stream.close();
        bytes.position = 0;
        return bytes;
    }
}
}
