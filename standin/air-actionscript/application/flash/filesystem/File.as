package flash.filesystem {
import flash.events.EventDispatcher;
/** Declaration of the runtime's file or folder path (the part applications here use). */
public class File extends EventDispatcher {
    public function File(path:String = null) {}
    public static function get applicationDirectory():File { return null; }
    public static function get applicationStorageDirectory():File { return null; }
    public function resolvePath(path:String):File { return null; }
    public function get nativePath():String { return null; }
    public function set nativePath(value:String):void {}
    public function get exists():Boolean { return false; }
    public function get size():Number { return 0; }
}
}
