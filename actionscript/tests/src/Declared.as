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

    /**
     * Each field of an event class's table that has a getter: the getter
     * declares the type its kind reads (a text kind under an int getter
     * hands back the text's number, which the value checks may take).
     * tables: [class name, class, kinds by field name].
     */
    public static function checkKinds(tables:Array):void {
        var types:Object = {i: "int", n: "Number", b: "Boolean", s: "String", t: "String"};
        for each (var table:Array in tables) {
            var name:String = table[0], cls:Class = table[1];
            var getters:int = 0;
            for (var field:String in table[2]) {
                var declared:String = accessorType(cls, field);
                if (declared == null) continue;
                getters++;
                Check.same(declared, types[table[2][field]], name + "." + field + " of kind " + Check.show(table[2][field]));
            }
            Check.isTrue(getters > 0, name + ": its table's fields have getters");
        }
    }

    /** Every field of `expect` declared with its type on `cls`. */
    public static function checkFields(cls:Class, expect:Object, what:String):void {
        for (var field:String in expect) {
            Check.same(accessorType(cls, field), fieldType(field, expect[field]), what + ": " + field + " declared");
        }
    }
}
}
