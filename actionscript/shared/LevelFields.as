package PACKAGE {
/**
 * @private
 * Reads the fields of a status level: texts joined by "||". Numbers hold no
 * "|", so they anchor the level: a text next to them keeps every "|" that is
 * not part of a separator around a number, and extra "||" go to the text that
 * can hold them (letter s: user ids, recognised texts), never to one that
 * holds none (letter t: the SDK's task ids) while another way reads. Never
 * throws: a field that is missing or does not read keeps its default (0,
 * NaN, false, "").
 *
 * This file is copied into each extension's package by the build.
 */
internal final class LevelFields {
    private static const INT:String = "(-?[0-9]{1,10})";
    private static const NUMBER:String = "(-?(?:[0-9]+\\.?[0-9]*|\\.[0-9]+)(?:[eE][-+]?[0-9]+)?)";
    private static const BOOLEAN:String = "([01])";
    private static const LOOSE:String = "([^|]*)";
    private static const TEXT:String = "([\\s\\S]*)";
    private static const ID:String = "([\\s\\S]*?)";

    private static var patterns:Object = {};

    /**
     * Layout letters: s text (may hold "||"), t text of the SDK (holds
     * none), i 32-bit int, n Number, b Boolean ("1"/"0").
     */
    public static function read(level:String, layout:String):Array {
        if (level == null) level = "";
        // Every number read first; then every field in its place, numbers
        // that do not read as defaults; then split from the left.
        var values:Array = matched(level, layout, true);
        if (values == null) values = matched(level, layout, false);
        if (values == null) values = positional(level.split("||"), layout);
        return values;
    }

    /**
     * The fields of a level by name: <code>layout</code> is the letters of
     * the field kinds followed by the field names. Null layout: none.
     */
    public static function named(level:String, layout:Array):Object {
        var out:Object = {};
        if (layout == null) return out;
        var values:Array = read(level, layout[0]);
        for (var i:int = 0; i < values.length; i++) out[layout[i + 1]] = values[i];
        return out;
    }

    /** A field of <code>named</code>, or the default of its kind. */
    public static function pick(fields:Object, name:String, kind:String):* {
        return fields.hasOwnProperty(name) ? fields[name] : defaultOf(kind);
    }

    public static function defaultOf(kind:String):* {
        switch (kind) {
            case "i": return 0;
            case "n": return NaN;
            case "b": return false;
        }
        return "";
    }

    /** A decimal integer within 32 bits, or undefined. */
    public static function toInt(text:String):* {
        if (text == null || !/^-?[0-9]{1,10}$/.test(text)) return undefined;
        var n:Number = Number(text);
        if (n < -2147483648 || n > 2147483647) return undefined;
        return int(n);
    }

    /** A decimal number (integers of any size, %g forms), or undefined. */
    public static function toNumber(text:String):* {
        if (text == null || !/^-?([0-9]+\.?[0-9]*|\.[0-9]+)([eE][-+]?[0-9]+)?$/.test(text)) return undefined;
        return Number(text);
    }

    private static function convert(text:String, kind:String):* {
        switch (kind) {
            case "i": return toInt(text);
            case "n": return toNumber(text);
            case "b": return text == "1" ? true : (text == "0" ? false : undefined);
        }
        return text;
    }

    // The level read whole against the layout; null when it does not fit.
    // Strict: every number must read (an int out of range does not).
    private static function matched(level:String, layout:String, strict:Boolean):Array {
        if (layout.length == 0) return null;
        var found:Object = pattern(layout, strict).exec(level);
        if (found == null) return null;
        var values:Array = [];
        for (var i:int = 0; i < layout.length; i++) {
            var kind:String = layout.charAt(i);
            var v:* = convert(found[i + 1], kind);
            if (v === undefined) {
                if (strict) return null;
                v = defaultOf(kind);
            }
            values.push(v);
        }
        return values;
    }

    // A greedy text takes the extra separators first, a lazy one last.
    private static function pattern(layout:String, strict:Boolean):RegExp {
        var key:String = (strict ? "!" : "~") + layout;
        if (patterns.hasOwnProperty(key)) return patterns[key];
        var parts:Array = [];
        for (var i:int = 0; i < layout.length; i++) {
            switch (layout.charAt(i)) {
                case "s": parts.push(TEXT); break;
                case "t": parts.push(ID); break;
                case "i": parts.push(strict ? INT : LOOSE); break;
                case "n": parts.push(strict ? NUMBER : LOOSE); break;
                default: parts.push(strict ? BOOLEAN : LOOSE); break;
            }
        }
        return patterns[key] = new RegExp("^" + parts.join("\\|\\|") + "$");
    }

    private static function positional(fields:Array, layout:String):Array {
        var values:Array = [];
        for (var i:int = 0; i < layout.length; i++) {
            var kind:String = layout.charAt(i);
            var v:* = i < fields.length ? convert(fields[i], kind) : undefined;
            values.push(v === undefined ? defaultOf(kind) : v);
        }
        return values;
    }
}
}
