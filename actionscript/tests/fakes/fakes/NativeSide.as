package fakes {
import bridge.Bridge;
import bridge.bridge_internal;
import flash.events.StatusEvent;
import flash.external.ExtensionContext;

/**
 * A native side in pure ActionScript, for what the built extensions cannot
 * produce (a level of a wrong shape, an unknown code, an answer of the wrong
 * kind): records every call with its arguments, answers from a table, raises
 * status events on the contexts it has made, delivered as the runtime
 * delivers them: on a later turn, never inside the call.
 */
public class NativeSide {
    use namespace bridge_internal;

    private static var sides:Object = {};

    /** Every call, in order: {name, args, context}; and "dispose" entries. */
    public var log:Array = [];
    /** Answers by function name; absent: null. */
    public var answers:Object = {};
    public var contexts:Array = [];

    public static function register(extensionID:String, side:NativeSide):void { sides[extensionID] = side; }
    public static function unregister(extensionID:String):void { delete sides[extensionID]; }
    public static function registered(extensionID:String):NativeSide {
        return sides.hasOwnProperty(extensionID) ? sides[extensionID] : null;
    }

    public function attach(context:ExtensionContext, contextType:String):void { contexts.push(context); }

    public function detach(context:ExtensionContext):void {
        log.push({name: "ExtensionContext.dispose", args: [], context: context});
    }

    public function call(context:ExtensionContext, name:String, args:Array):Object {
        log.push({name: name, args: args, context: context});
        return answer(name, args);
    }

    protected function answer(name:String, args:Array):Object {
        return answers.hasOwnProperty(name) ? answers[name] : null;
    }

    /** Raises a status event on the latest context; dropped if it is disposed by delivery. */
    public function raise(code:String, level:String):void {
        var context:ExtensionContext = contexts[contexts.length - 1];
        if (context == null) {
            Bridge.uncaught.push("raise(" + code + ") on a native side that made no context");
            return;
        }
        Bridge.fakePending++;
        setTimeout(function ():void {
            Bridge.fakePending--;
            if (context.isDisposed) return;
            try {
                context.dispatchEvent(new StatusEvent(StatusEvent.STATUS, false, false, code, level));
            } catch (e:Error) {
                Bridge.uncaught.push("a listener of " + code + " " + JSON.stringify(level) + " threw " + e);
            }
        }, 0);
    }

    public function names():Array {
        var out:Array = [];
        for (var i:int = 0; i < log.length; i++) out.push(log[i].name);
        return out;
    }
}
}
