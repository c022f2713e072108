package callandtranscribe.ui {
import flash.display.Sprite;
import flash.text.TextField;
import flash.text.TextFieldType;

/** A label above a one-line text input. */
public class InputField extends Sprite {
    private var input:TextField;

    /**
     * @param secret shows the text as dots, for tokens and keys: what the
     * user types there is neither shown nor logged.
     */
    public function InputField(label:String, width:Number, text:String = "", secret:Boolean = false) {
        var caption:TextField = Theme.label(label, 11);
        addChild(caption);
        input = new TextField();
        input.type = TextFieldType.INPUT;
        input.defaultTextFormat = Theme.format(12);
        input.background = true;
        input.backgroundColor = Theme.INPUT;
        input.border = true;
        input.borderColor = Theme.PANEL;
        input.displayAsPassword = secret;
        input.width = width;
        input.height = 20;
        input.y = caption.height;
        input.text = text;
        addChild(input);
    }

    /** What was typed, without surrounding spaces. */
    public function get text():String {
        return input.text.replace(/^\s+|\s+$/g, "");
    }

    /** Whether the user can type in it. */
    public function set editable(value:Boolean):void {
        input.type = value ? TextFieldType.INPUT : TextFieldType.DYNAMIC;
        input.alpha = value ? 1 : 0.6;
    }
}
}
