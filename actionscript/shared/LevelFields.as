package PACKAGE {
/**
 * @private
 * Reads the fields of a status level: texts joined by "||". A text field of
 * the engine may itself hold "||", so when a level has more fields than its
 * layout, the extra ones go to the text fields, in the first way that leaves
 * every number readable. Never throws: a field that is missing or does not
 * read keeps its default (0, NaN, false, "").
 *
 * This file is copied into each extension's package by the build.
 */
internal final class LevelFields {
    /** Layout letters: s text, i 32-bit int, n Number, b Boolean ("1"/"0"). */
    public static function read(level:String, layout:String):Array {
        var fields:Array = level == null ? [] : level.split("||");
        var extra:int = fields.length - layout.length;
        var values:Array;
        if (extra > 0) {
            values = absorb(fields, layout, 0, 0, extra);
            // No way reads every number: the first text takes the extras
            // all the same, so the numbers after it stay in their places.
            var text:int = layout.indexOf("s");
            if (values == null && text >= 0) {
                fields = fields.slice(0, text).concat([fields.slice(text, text + 1 + extra).join("||")], fields.slice(text + 1 + extra));
            }
        }
        if (values == null) values = positional(fields, layout);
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

    private static function positional(fields:Array, layout:String):Array {
        var values:Array = [];
        for (var i:int = 0; i < layout.length; i++) {
            var kind:String = layout.charAt(i);
            var v:* = i < fields.length ? convert(fields[i], kind) : undefined;
            values.push(v === undefined ? defaultOf(kind) : v);
        }
        return values;
    }

    // Layout position `at` starts at field `from`; `extra` fields are still
    // to be given to texts. Null when no way reads every number.
    private static function absorb(fields:Array, layout:String, at:int, from:int, extra:int):Array {
        if (at == layout.length) return extra == 0 ? [] : null;
        var kind:String = layout.charAt(at);
        if (kind != "s") {
            var v:* = convert(fields[from], kind);
            if (v === undefined) return null;
            var rest:Array = absorb(fields, layout, at + 1, from + 1, extra);
            if (rest != null) rest.unshift(v);
            return rest;
        }
        for (var take:int = extra; take >= 0; take--) {
            var tail:Array = absorb(fields, layout, at + 1, from + 1 + take, extra - take);
            if (tail != null) {
                tail.unshift(fields.slice(from, from + 1 + take).join("||"));
                return tail;
            }
        }
        return null;
    }
}
}
