package flash.events {
import flash.filesystem.File;
/** Declaration of the runtime's event that carries the application's command line. */
public class InvokeEvent extends flash.events.Event {
    public static const INVOKE:String = "invoke";
    public function InvokeEvent(type:String, bubbles:Boolean = false, cancelable:Boolean = false, dir:File = null, argv:Array = null, reason:String = "standard") { super(type, bubbles, cancelable); }
    public function get arguments():Array { return null; }
    public function get currentDirectory():File { return null; }
    public function get reason():String { return null; }
    override public function clone():flash.events.Event { return null; }
}
}
