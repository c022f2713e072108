package {
/** Assertions of the ActionScript tests: each failure is printed, and any makes node exit with 1. */
public class Check {
    private static var failures:int = 0;
    private static var group:String = "";

    public static function section(name:String):void {
        group = name;
        say("--- " + name);
    }

    public static function fail(what:String):void {
        failures++;
        say("FAIL [" + group + "] " + what);
    }

    /**
     * One line on standard error, written at once: standard output may be
     * captured meanwhile (the extensions' output under test).
     */
    public static function say(line:String):void {
        require("fs").writeSync(2, line + "\n");
    }

    public static function isTrue(condition:Boolean, what:String):void {
        if (!condition) fail(what);
    }

    /** Strict equality, kinds included: 1 and "1" differ, NaN equals NaN. */
    public static function same(actual:*, expected:*, what:String):void {
        if (actual === expected) return;
        if (typeof actual == "number" && typeof expected == "number" && isNaN(actual) && isNaN(expected)) return;
        fail(what + ": got " + show(actual) + ", expected " + show(expected));
    }

    public static function throws(body:Function, errorClass:Class, what:String):Error {
        try {
            body();
        } catch (e:Error) {
            if (!(e is errorClass)) fail(what + ": threw " + e);
            return e;
        }
        fail(what + ": did not throw");
        return null;
    }

    public static function show(v:*):String {
        if (typeof v == "string") return JSON.stringify(v);
        if (v is Array) return "[" + (v as Array).map(function (x:*, i:int, a:Array):String { return show(x); }).join(", ") + "]";
        return String(v) + " (" + typeof v + ")";
    }

    /** Ends the run: exit code 1 when anything failed. */
    public static function finish(name:String):void {
        say(failures == 0 ? name + ": all passed" : name + ": " + failures + " failure(s)");
        process["exitCode"] = failures == 0 ? 0 : 1;
    }

    public static function readText(path:String):String {
        var fs:Object = require("fs");
        return fs.readFileSync(path, "utf8");
    }

    public static function argument(index:int):String {
        return process["argv"][index + 2];
    }
}
}
