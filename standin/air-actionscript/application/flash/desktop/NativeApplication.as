package flash.desktop {
import flash.events.EventDispatcher;
/** Declaration of the runtime's application object; it dispatches <code>Event.EXITING</code> before the application exits. */
public final class NativeApplication extends EventDispatcher {
    public function NativeApplication() {}
    public static function get nativeApplication():NativeApplication { return null; }
    public function get applicationID():String { return null; }
    public function get autoExit():Boolean { return false; }
    public function set autoExit(value:Boolean):void {}
    public function exit(errorCode:int = 0):void {}
}
}
