package flash.external {
import fakes.NativeSide;
import flash.errors.IllegalOperationError;
import flash.events.EventDispatcher;

/**
 * Fake of the runtime's link to a native extension: calls go to the native
 * side a test registered for the extension id (see fakes.NativeSide).
 */
public final class ExtensionContext extends EventDispatcher {
    private var side:NativeSide;
    private var disposed:Boolean;
    private var data:Object;

    public static function createExtensionContext(extensionID:String, contextType:String):ExtensionContext {
        var side:NativeSide = NativeSide.registered(extensionID);
        if (side == null) return null;
        var context:ExtensionContext = new ExtensionContext();
        context.side = side;
        side.attach(context, contextType);
        return context;
    }
    public function call(functionName:String, ... args):Object {
        if (disposed) throw new IllegalOperationError("The ExtensionContext was disposed");
        return side.call(this, functionName, args);
    }
    public function dispose():void {
        if (disposed) return;
        disposed = true;
        side.detach(this);
    }
    public function get actionScriptData():Object { return data; }
    public function set actionScriptData(value:Object):void { data = value; }
}
}
