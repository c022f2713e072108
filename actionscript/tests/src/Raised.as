package {
import fakes.NativeSide;
import flash.events.Event;
import flash.events.EventDispatcher;

/** Raises a status event through the native side and catches what the library dispatches for it. */
public class Raised {
    /** The events `target` dispatched of type `code` or `unknownType`; a throw is a failure. */
    public static function catchAll(target:EventDispatcher, side:NativeSide, code:String, level:String, unknownType:String):Array {
        var caught:Array = [];
        var keep:Function = function (e:flash.events.Event):void { caught.push(e); };
        target.addEventListener(code, keep);
        target.addEventListener(unknownType, keep);
        try {
            side.raise(code, level);
        } catch (err:Error) {
            Check.fail(code + " with level " + Check.show(level) + " threw " + err);
        }
        target.removeEventListener(code, keep);
        target.removeEventListener(unknownType, keep);
        return caught;
    }
}
}
