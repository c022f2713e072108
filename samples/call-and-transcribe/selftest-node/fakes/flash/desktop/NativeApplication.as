package flash.desktop {
import appfakes.Application;
import flash.events.EventDispatcher;
import flash.events.InvokeEvent;
import flash.filesystem.File;
/**
 * Fake of the runtime's application object: the invocation is dispatched on
 * the turn after the object is first asked for; exit ends the run with its
 * code.
 */
public final class NativeApplication extends EventDispatcher {
    private static var instance:NativeApplication;
    private var _autoExit:Boolean = true;
    public function NativeApplication() {}
    public static function get nativeApplication():NativeApplication {
        if (instance == null) {
            instance = new NativeApplication();
            // On a later turn, when the document class has listened for it;
            // a listener added later than that hears nothing.
            setTimeout(function ():void {
                instance.dispatchEvent(new InvokeEvent(InvokeEvent.INVOKE, false, false,
                    new File(Application.applicationDirectory), Application.commandLine.concat()));
            }, 0);
        }
        return instance;
    }
    public function get applicationID():String { return "com.example.CallAndTranscribe"; }
    public function get autoExit():Boolean { return _autoExit; }
    public function set autoExit(value:Boolean):void { _autoExit = value; }
    public function exit(errorCode:int = 0):void { Application.exit(errorCode); }
}
}
