package flash.text {
/** Declaration of the runtime's character formatting. */
public class TextFormat {
    public function TextFormat(font:String = null, size:Object = null, color:Object = null, bold:Object = null, italic:Object = null, underline:Object = null, url:String = null, target:String = null, align:String = null, leftMargin:Object = null, rightMargin:Object = null, indent:Object = null, leading:Object = null) {}
    public function get font():String { return null; }
    public function set font(value:String):void {}
    public function get size():Object { return null; }
    public function set size(value:Object):void {}
    public function get color():Object { return null; }
    public function set color(value:Object):void {}
    public function get bold():Object { return null; }
    public function set bold(value:Object):void {}
}
}
