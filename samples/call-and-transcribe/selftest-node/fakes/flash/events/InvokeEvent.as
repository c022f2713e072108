package flash.events {
import flash.filesystem.File;
/** Fake of the runtime's event that carries the application's command line. */
public class InvokeEvent extends flash.events.Event {
    public static const INVOKE:String = "invoke";
    private var dir:File;
    private var argv:Array;
    private var _reason:String;
    public function InvokeEvent(type:String, bubbles:Boolean = false, cancelable:Boolean = false, dir:File = null, argv:Array = null, reason:String = "standard") {
        super(type, bubbles, cancelable);
        this.dir = dir;
        this.argv = argv == null ? [] : argv;
        _reason = reason;
    }
    public function get arguments():Array { return argv; }
    public function get currentDirectory():File { return dir; }
    public function get reason():String { return _reason; }
    override public function clone():flash.events.Event { return new InvokeEvent(type, bubbles, cancelable, dir, argv, _reason); }
}
}
