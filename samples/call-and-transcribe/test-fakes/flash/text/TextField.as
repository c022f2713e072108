package flash.text {
import flash.display.InteractiveObject;
/** Fake of the runtime's text field for the sample's tests: it keeps its text. */
public class TextField extends InteractiveObject {
    private var content:String = "";
    public function TextField() {}
    public function get text():String { return content; }
    public function set text(value:String):void { content = value == null ? "" : value; }
    public function appendText(newText:String):void { content += newText; }
    public function get type():String { return null; }
    public function set type(value:String):void {}
    public function get autoSize():String { return null; }
    public function set autoSize(value:String):void {}
    public function get defaultTextFormat():TextFormat { return null; }
    public function set defaultTextFormat(format:TextFormat):void {}
    public function get textColor():uint { return 0; }
    public function set textColor(value:uint):void {}
    public function get border():Boolean { return false; }
    public function set border(value:Boolean):void {}
    public function get borderColor():uint { return 0; }
    public function set borderColor(value:uint):void {}
    public function get background():Boolean { return false; }
    public function set background(value:Boolean):void {}
    public function get backgroundColor():uint { return 0; }
    public function set backgroundColor(value:uint):void {}
    public function get multiline():Boolean { return false; }
    public function set multiline(value:Boolean):void {}
    public function get wordWrap():Boolean { return false; }
    public function set wordWrap(value:Boolean):void {}
    public function get selectable():Boolean { return false; }
    public function set selectable(value:Boolean):void {}
    public function get displayAsPassword():Boolean { return false; }
    public function set displayAsPassword(value:Boolean):void {}
    public function get maxChars():int { return 0; }
    public function set maxChars(value:int):void {}
    public function get numLines():int { return 0; }
    public function get scrollV():int { return 0; }
    public function set scrollV(value:int):void {}
    public function get maxScrollV():int { return 0; }
}
}
