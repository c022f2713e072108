package {
import flash.errors.IllegalOperationError;
import flash.utils.ByteArray;

/**
 * The checks every extension's wrapper class gets: one method per function
 * of the extension's table, with the parameters the reference documents,
 * passing them on in order and of the same kinds; and a disposed instance
 * that throws from every one of them.
 */
public class WrapperChecks {
    private var reference:Object;
    private var resultKinds:Object;

    /** heading: the reference's table, e.g. "## Quillora functions". */
    public function WrapperChecks(doc:String, heading:String) {
        reference = ReferenceTable.read(doc, heading);
        resultKinds = ReferenceTable.read(doc, heading, true);
    }

    public function signature(name:String):Array { return reference[name] as Array; }

    /**
     * Arguments of the kinds the reference gives, told apart by position and
     * variant; ints negative, so that a uint on the way shows.
     */
    public function argumentsFor(name:String, variant:int = 0):Array {
        var sig:Array = signature(name);
        var args:Array = [];
        for (var i:int = 0; i < sig.length; i++) {
            switch (sig[i][1]) {
                case "String": args.push("s" + i + "|" + variant + "||\u00e9"); break;
                case "int": args.push(-(1000 + i * 10 + variant)); break;
                case "Number": args.push(i + 0.25 + variant); break;
                case "Boolean": args.push((i + variant) % 2 == 0); break;
                case "ByteArray": args.push(new ByteArray()); break;
                case "Object": args.push({position: i, variant: variant}); break;
            }
        }
        return args;
    }

    /**
     * `record()` starts a fresh log of the calls that reach the runtime and
     * answers it; `extras`: public methods of the class that call no native
     * function of their own.
     */
    public function check(instance:Object, cls:Class, record:Function, functions:Array, extras:Array):void {
        for (var f:int = 0; f < functions.length; f++) {
            var name:String = functions[f];
            var method:Function = instance[name] as Function;
            var sig:Array = signature(name);
            if (method == null) { Check.fail("no method " + name); continue; }
            if (sig == null) { Check.fail("the reference has no row for " + name); continue; }
            Check.same(method.length, sig.length, name + ": parameters");
            declaredAs(cls, name, sig);
            for (var variant:int = 0; variant < 2; variant++) {
                var args:Array = argumentsFor(name, variant);
                var log:Array = record();
                try {
                    method.apply(instance, args);
                } catch (e:IllegalOperationError) {
                    // What the extension answered may be refused (no engine): the call was made.
                }
                var calls:Array = log.filter(function (c:Object, i:int, a:Array):Boolean { return c.name == name; });
                Check.same(calls.length, 1, name + ": calls of the native function");
                if (calls.length != 1) continue;
                var got:Array = calls[0].args;
                Check.same(got.length, args.length, name + ": arguments passed");
                for (var i:int = 0; i < args.length; i++) {
                    Check.same(got[i], args[i], name + " argument " + i + " (" + sig[i].join(":") + ")");
                }
            }
        }
        var proto:Object = Object(cls).prototype;
        var own:Array = Object["getOwnPropertyNames"](proto);
        for (var j:int = 0; j < own.length; j++) {
            var d:Object = Object["getOwnPropertyDescriptor"](proto, own[j]);
            if (own[j] == "constructor" || !(d.value is Function) || own[j].indexOf("_") >= 0) continue;
            if (extras.indexOf(own[j]) < 0 && functions.indexOf(own[j]) < 0) Check.fail("method " + own[j] + " calls no native function");
        }
    }

    // The types the method declares, as the compiler recorded them: a
    // parameter declared uint where the reference says int shows here even
    // though JavaScript would pass the value through unchanged.
    private function declaredAs(cls:Class, name:String, sig:Array):void {
        var info:Object = Object(cls).prototype.ROYALE_REFLECTION_INFO().methods()[name];
        var params:Array = info.parameters == null ? [] : info.parameters();
        var declared:Array = [];
        for (var i:int = 0; i < params.length; i += 2) declared.push(String(params[i]).replace("flash.utils.", ""));
        var documented:Array = sig.map(function (a:Array, n:int, all:Array):String { return a[1]; });
        Check.same(declared.join(", "), documented.join(", "), name + ": parameter types");
        var result:String = resultKinds[name];
        if (result != "Object") Check.same(info.type, result, name + ": result type");
    }

    /** Every function throws an IllegalOperationError that says why, and reaches nothing. */
    public function disposedThrows(instance:Object, log:Array, functions:Array):void {
        var before:int = log.length;
        for (var f:int = 0; f < functions.length; f++) {
            var name:String = functions[f];
            var args:Array = argumentsFor(name);
            var e:Error = Check.throws(function ():void { instance[name].apply(instance, args); }, IllegalOperationError, name + " after dispose");
            if (e != null) Check.isTrue(e.message.indexOf("disposed") >= 0, name + ": the message says why: " + e.message);
        }
        Check.same(log.length, before, "nothing reached the native side after dispose");
    }
}
}
