package callandtranscribe.selftest {
import flash.utils.ByteArray;
import flash.utils.Endian;

/** A RIFF WAVE file of 16-bit mono PCM: its rate and samples. */
public class WavFile {
    public var rate:int;
    /** The samples, -32768 to 32767. */
    public var samples:Array = [];

    /** The file read, or null when it is not 16-bit mono PCM. */
    public static function read(bytes:ByteArray):WavFile {
        if (bytes == null || bytes.length < 12) return null;
        bytes.endian = Endian.LITTLE_ENDIAN;
        bytes.position = 0;
        if (tag(bytes) != "RIFF") return null;
        bytes.readUnsignedInt();
        if (tag(bytes) != "WAVE") return null;
        var wav:WavFile = new WavFile();
        var format:Boolean = false;
        while (bytes.bytesAvailable >= 8) {
            var id:String = tag(bytes);
            var size:uint = bytes.readUnsignedInt();
            var body:uint = bytes.position;
            if (size > bytes.bytesAvailable) return null;
            if (id == "fmt " && size >= 16) {
                var encoding:int = bytes.readShort();
                var channels:int = bytes.readShort();
                wav.rate = bytes.readUnsignedInt();
                bytes.readUnsignedInt();
                bytes.readShort();
                var bits:int = bytes.readShort();
                format = encoding == 1 && channels == 1 && bits == 16 && wav.rate > 0;
            } else if (id == "data" && format) {
                for (var i:uint = 0; i < size / 2; i++) wav.samples.push(bytes.readShort());
            }
            bytes.position = body + size + (size & 1);
        }
        return format && wav.samples.length > 0 ? wav : null;
    }

    public function get durationMs():Number { return samples.length * 1000 / rate; }

    /**
     * Samples `from` to `from + count` (wrapping round to the start, for
     * looped audio) as 32-bit floats in the byte order of the runtime's
     * sample events.
     */
    public function floats(from:Number, count:int):ByteArray {
        var out:ByteArray = new ByteArray();
        for (var i:int = 0; i < count; i++) out.writeFloat(samples[(from + i) % samples.length] / 32768);
        out.position = 0;
        return out;
    }

    private static function tag(bytes:ByteArray):String {
        var s:String = "";
        for (var i:int = 0; i < 4; i++) s += String.fromCharCode(bytes.readUnsignedByte());
        return s;
    }
}
}
