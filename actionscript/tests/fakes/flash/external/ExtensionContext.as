package flash.external {
import bridge.Bridge;
import bridge.bridge_internal;
import fakes.NativeSide;
import flash.errors.IllegalOperationError;
import flash.events.EventDispatcher;

/**
 * Fake of the runtime's link to a native extension: the built extension
 * through the bridge, or, for an id a test registered a pure ActionScript
 * native side for, that side (see fakes.NativeSide).
 */
public final class ExtensionContext extends EventDispatcher {
    use namespace bridge_internal;

    private var number:int;
    private var side:NativeSide;
    private var disposed:Boolean;
    private var data:Object;

    public static function createExtensionContext(extensionID:String, contextType:String):ExtensionContext {
        var context:ExtensionContext = new ExtensionContext();
        var side:NativeSide = NativeSide.registered(extensionID);
        if (side != null) {
            context.side = side;
            side.attach(context, contextType);
            return context;
        }
        var number:* = Bridge.createContext(extensionID, contextType, context);
        if (number == null) return null;
        context.number = number;
        return context;
    }
    public function call(functionName:String, ... args):Object {
        if (disposed) throw new IllegalOperationError("The ExtensionContext was disposed");
        return side != null ? side.call(this, functionName, args) : Bridge.call(this, number, functionName, args);
    }
    public function dispose():void {
        if (disposed) return;
        disposed = true;
        if (side != null) side.detach(this); else Bridge.dispose(this, number);
    }
    public function get actionScriptData():Object { return data; }
    public function set actionScriptData(value:Object):void { data = value; }

    bridge_internal function get isDisposed():Boolean { return disposed; }
}
}
