package {
/**
 * Types as the compiler declared them. Compiled to JavaScript, a getter
 * declared uint hands back -3 unchanged, so a wrong declaration shows only
 * here.
 */
public class Declared {
    public static function accessorType(cls:Class, name:String):String {
        var accessors:Object = Object(cls).prototype.ROYALE_REFLECTION_INFO().accessors();
        return accessors.hasOwnProperty(name) ? accessors[name].type : null;
    }

    /** 64-bit and unsigned statistics and the confidence are Numbers; other numbers are ints. */
    public static function fieldType(name:String, value:*):String {
        if (typeof value == "string") return "String";
        if (typeof value == "boolean") return "Boolean";
        return /^stat[0-9]$/.test(name) || name == "confidence" ? "Number" : "int";
    }

    /** Every field of `expect` declared with its type on `cls`. */
    public static function checkFields(cls:Class, expect:Object, what:String):void {
        for (var field:String in expect) {
            Check.same(accessorType(cls, field), fieldType(field, expect[field]), what + ": " + field + " declared");
        }
    }
}
}
