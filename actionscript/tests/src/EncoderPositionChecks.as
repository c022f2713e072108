package {
import flash.utils.ByteArray;
import quillora.PcmEncoder;
import quillora.encoder_position;

/**
 * A stream's output does not depend on how far into the stream it is: the
 * same samples give the same PCM at the start and days later (past 2^31 and
 * 2^32 input samples, and far beyond).
 */
public class EncoderPositionChecks {
    use namespace encoder_position;

    public static function run():void {
        Check.section("PcmEncoder: the same output however long the stream has run");
        var rates:Array = [[44100, 16000], [22050, 16000], [11025, 16000], [8000, 16000], [16000, 16000], [44100, 8000]];
        var starts:Array = [Math.pow(2, 31), Math.pow(2, 32), Math.pow(2, 45)];
        for each (var pair:Array in rates) {
            var input:Array = signal(pair[0], 0.3);
            var fresh:Array = encode(new PcmEncoder(pair[0], pair[1], 20), input);
            var period:Number = pair[0] / gcd(pair[0], pair[1]);
            for each (var near:Number in starts) {
                // Just before the mark, so that the stream runs across it.
                var at:Number = Math.floor(near / period) * period - period * Math.ceil(2000 / period);
                var late:PcmEncoder = new PcmEncoder(pair[0], pair[1], 20);
                late.startAt(at);
                var out:Array = encode(late, input);
                var what:String = pair[0] + " Hz -> " + pair[1] + " Hz from input sample " + at;
                Check.same(out.length, fresh.length, what + ": samples out");
                Check.same(firstDifference(out, fresh), -1, what + ": first sample that differs from the stream's start");
            }
        }
    }

    // A sine and a chirp over half scale, so that every tap of the filter counts.
    private static function signal(rate:int, seconds:Number):Array {
        var out:Array = [];
        for (var i:int = 0; i < Math.round(rate * seconds); i++) {
            var t:Number = i / rate;
            out.push(0.4 * Math.sin(2 * Math.PI * 440 * t) + 0.3 * Math.sin(2 * Math.PI * (300 + 4000 * t) * t));
        }
        return out;
    }

    private static function encode(encoder:PcmEncoder, samples:Array):Array {
        var out:Array = [];
        var pieces:Array = [997, 1, 4096, 333];
        for (var at:int = 0, p:int = 0; at < samples.length; p++) {
            var n:int = Math.min(pieces[p % pieces.length], samples.length - at);
            var bytes:ByteArray = new ByteArray();
            for (var i:int = at; i < at + n; i++) bytes.writeFloat(samples[i]);
            bytes.position = 0;
            encoder.write(bytes);
            at += n;
            drain(encoder, out);
        }
        encoder.finish();
        drain(encoder, out);
        return out;
    }

    private static function drain(encoder:PcmEncoder, out:Array):void {
        for (var chunk:ByteArray = encoder.nextChunk(); chunk != null; chunk = encoder.nextChunk()) {
            while (chunk.bytesAvailable >= 2) out.push(chunk.readShort());
        }
    }

    private static function gcd(a:int, b:int):int { return b == 0 ? a : gcd(b, a % b); }

    private static function firstDifference(a:Array, b:Array):int {
        for (var i:int = 0; i < Math.max(a.length, b.length); i++) if (a[i] !== b[i]) return i;
        return -1;
    }
}
}
