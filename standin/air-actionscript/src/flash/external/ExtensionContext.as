package flash.external {
import flash.events.EventDispatcher;
/** Declaration of the runtime's link to a native extension. */
public final class ExtensionContext extends EventDispatcher {
    public static function createExtensionContext(extensionID:String, contextType:String):ExtensionContext { return null; }
    public function call(functionName:String, ... args):Object { return null; }
    public function dispose():void {}
    public function get actionScriptData():Object { return null; }
    public function set actionScriptData(value:Object):void {}
}
}
