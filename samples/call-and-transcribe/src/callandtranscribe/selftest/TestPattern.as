package callandtranscribe.selftest {
import flash.display.BitmapData;

/**
 * The simulator's picture as it must come out of the frame path: eight
 * colour bars at 75 %, their hue turned by the source's tint, with a bright
 * square moving across the middle. Only the rows the square never crosses
 * are known whatever the frame number; those are compared with the colours
 * the bars' Y, U and V give in BT.601 at limited range.
 */
public class TestPattern {
    private static const BARS:Array = [[180, 128, 128], [162, 44, 142], [131, 156, 44], [112, 72, 58],
        [84, 184, 198], [65, 100, 212], [35, 212, 114], [16, 128, 128]];
    /** Per channel: the converter's fixed-point arithmetic rounds its own way. */
    private static const TOLERANCE:int = 6;

    /** The tint of a source: N for the remote user "userN", 0 for the local camera. */
    public static function tintOf(userId:String, localUserId:String):int {
        if (userId == localUserId) return 0;
        var m:Object = /^user([0-9]+)$/.exec(userId);
        return m == null ? -1 : int(m[1]);
    }

    /**
     * Null when the known rows of `bitmap` show the pattern of `tint`, else
     * where and how they differ.
     */
    public static function mismatch(bitmap:BitmapData, tint:int):String {
        var w:int = bitmap.width;
        var h:int = bitmap.height;
        var side:int = Math.max(2, int(Math.min(w, h) / 4)) & ~1;
        var top:int = Math.max(0, int((h - side) / 2)) & ~1;
        var bottom:int = Math.min(h, top + side);
        var rows:Array = [];
        if (top >= 1) rows.push(top - 1);
        if (h - 1 >= bottom) rows.push(h - 1);
        var compared:int = 0;
        for each (var row:int in rows) {
            for (var bar:int = 0; bar < BARS.length; bar++) {
                var x:int = int((2 * bar + 1) * w / 16);
                // Tiny frames put two bars' luma and chroma in one column.
                var chromaBar:int = Math.min(7, int(int(x / 2) * 2 * 8 / w));
                if (int(x * 8 / w) != bar || chromaBar != bar) continue;
                var expected:uint = colour(bar, tint);
                var actual:uint = bitmap.getPixel32(x, row);
                compared++;
                if (!near(actual, expected)) {
                    return "at " + x + "," + row + " (bar " + bar + ") " + hex(actual) + ", expected " + hex(expected);
                }
            }
        }
        return compared > 0 ? null : "no known pixel in a frame of " + w + "x" + h;
    }

    /** Where the white square begins on the middle row, or -1. */
    public static function squareLeft(bitmap:BitmapData):int {
        var w:int = bitmap.width;
        var h:int = bitmap.height;
        var side:int = Math.max(2, int(Math.min(w, h) / 4)) & ~1;
        var row:int = (Math.max(0, int((h - side) / 2)) & ~1) + side / 2;
        for (var x:int = 0; x < w; x++) {
            var p:uint = bitmap.getPixel32(x, row);
            if (((p >>> 16) & 0xFF) >= 240 && ((p >>> 8) & 0xFF) >= 240 && (p & 0xFF) >= 240) return x;
        }
        return -1;
    }

    /** 0xFFRRGGBB of a bar of this tint. */
    public static function colour(bar:int, tint:int):uint {
        var shiftU:int = (tint * 37) % 96 - 48;
        var shiftV:int = (tint * 61) % 96 - 48;
        var y:Number = 1.164 * (BARS[bar][0] - 16);
        var u:Number = clamp(BARS[bar][1] + shiftU) - 128;
        var v:Number = clamp(BARS[bar][2] + shiftV) - 128;
        var r:int = clamp(Math.round(y + 1.596 * v));
        var g:int = clamp(Math.round(y - 0.391 * u - 0.813 * v));
        var b:int = clamp(Math.round(y + 2.018 * u));
        return uint(0xFF000000 | (r << 16) | (g << 8) | b);
    }

    private static function near(a:uint, b:uint):Boolean {
        for (var shift:int = 0; shift <= 16; shift += 8) {
            if (Math.abs(((a >>> shift) & 0xFF) - ((b >>> shift) & 0xFF)) > TOLERANCE) return false;
        }
        return true;
    }

    private static function clamp(value:Number):int {
        return value < 0 ? 0 : (value > 255 ? 255 : int(value));
    }

    private static function hex(p:uint):String {
        var s:String = (p & 0xFFFFFF).toString(16);
        while (s.length < 6) s = "0" + s;
        return "#" + s;
    }
}
}
