package {
import bridge.Bridge;

/**
 * Video samples for the engine stand-in, each a flat grey of its own luma so
 * that a drawn bitmap tells which frame it shows.
 */
public class I420Frames {
    /** A sample of `width` x `height` (both even) whose every pixel has luma `luma`. */
    public static function grey(width:int, height:int, luma:int):Object {
        var bytes:Uint8Array = new Uint8Array(width * height * 3 / 2);
        bytes.fill(luma, 0, width * height);
        bytes.fill(128, width * height);
        return {width: width, height: height, rotation: 0, bytes: Bridge.byteArray(bytes)};
    }

    /** Of `lumas`, the one whose grey is nearest to the pixel (0xAARRGGBB). */
    public static function lumaOf(pixel:uint, lumas:Array):int {
        var blue:int = pixel & 0xFF;
        var best:int = -1;
        for each (var luma:int in lumas) {
            var expected:Number = Math.max(0, Math.min(255, (luma - 16) * 255 / 219));
            if (best < 0 || Math.abs(expected - blue) < Math.abs((best - 16) * 255 / 219 - blue)) best = luma;
        }
        return best;
    }
}
}
