package callandtranscribe.ui {
import flash.text.TextField;
import flash.text.TextFieldAutoSize;
import flash.text.TextFormat;

/** The sample's colours and text styles, in one place. */
public final class Theme {
    public static const BACKGROUND:uint = 0x1E2228;
    public static const PANEL:uint = 0x2A2F37;
    public static const TILE:uint = 0x111418;
    public static const TEXT:uint = 0xE6E8EB;
    public static const DIM_TEXT:uint = 0x8E96A3;
    public static const ACCENT:uint = 0x3D7EFF;
    public static const WARNING:uint = 0xD9534F;
    public static const INPUT:uint = 0x15181D;

    public static const FONT:String = "_sans";
    public static const MONOSPACE:String = "_typewriter";

    /** A text format of the sample's font. */
    public static function format(size:int = 12, color:uint = TEXT, bold:Boolean = false, font:String = FONT):TextFormat {
        return new TextFormat(font, size, color, bold);
    }

    /** A one-line text that sizes itself and takes no mouse input. */
    public static function label(text:String, size:int = 12, color:uint = DIM_TEXT):TextField {
        var field:TextField = new TextField();
        field.defaultTextFormat = format(size, color);
        field.autoSize = TextFieldAutoSize.LEFT;
        field.selectable = false;
        field.mouseEnabled = false;
        field.text = text;
        return field;
    }
}
}
