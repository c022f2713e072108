package flash.filesystem {
import appfakes.Application;
import flash.events.EventDispatcher;
/** Fake of the runtime's file path: node's file system, the application's folders as the run names them. */
public class File extends EventDispatcher {
    private var path:String;
    public function File(path:String = null) { this.path = path; }
    public static function get applicationDirectory():File { return new File(require("path").resolve(Application.applicationDirectory)); }
    public static function get applicationStorageDirectory():File { return new File(require("path").resolve(Application.storageDirectory)); }
    public function resolvePath(path:String):File { return new File(require("path").resolve(this.path, path)); }
    public function get nativePath():String { return path; }
    public function set nativePath(value:String):void { path = value; }
    public function get exists():Boolean { return path != null && require("fs").existsSync(path); }
    public function get size():Number { return require("fs").statSync(path).size; }
}
}
