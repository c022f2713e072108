package {
import fakes.NativeSide;
import flash.events.EventDispatcher;

/**
 * Steps on a pure ActionScript native side, for levels and codes the built
 * extension never raises: the side registered for the extension, an
 * instance made by `make()`, each row [code, level, ...] raised and, once
 * delivered, checked by `check(caught, row)` with the events of `types` the
 * instance dispatched for it; then the instance disposed and the side gone.
 */
public class FakeSteps {
    public static function of(extensionID:String, make:Function, types:Array, rows:Array, check:Function):Array {
        var native:NativeSide = new NativeSide();
        var instance:Object;
        var catcher:Catcher;
        var steps:Array = [function ():void {
            NativeSide.register(extensionID, native);
            instance = make();
            catcher = new Catcher(instance as flash.events.EventDispatcher, types);
        }];
        for each (var row:Array in rows) steps.push(raise(native, row), checked(row, function ():Catcher { return catcher; }, check));
        steps.push(function ():void {
            catcher.stop();
            instance.dispose();
            NativeSide.unregister(extensionID);
        });
        return steps;
    }

    private static function raise(native:NativeSide, row:Array):Function {
        return function ():void { native.raise(row[0], row[1]); };
    }

    private static function checked(row:Array, catcher:Function, check:Function):Function {
        return function ():void { check(catcher().take(), row); };
    }
}
}
