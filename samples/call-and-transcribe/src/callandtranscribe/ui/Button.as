package callandtranscribe.ui {
import flash.display.Sprite;
import flash.text.TextField;
import flash.text.TextFieldAutoSize;

/**
 * A push button: a label on a rounded box. It dispatches the runtime's
 * <code>MouseEvent.CLICK</code> only while enabled; <code>selected</code>
 * shows a toggled state (a muted microphone, for example).
 */
public class Button extends Sprite {
    /** The height of every button. */
    public static const HEIGHT:Number = 26;

    private var caption:TextField;
    private var boxWidth:Number;
    private var _enabled:Boolean = true;
    private var _selected:Boolean = false;

    public function Button(label:String, width:Number = 110) {
        boxWidth = width;
        caption = new TextField();
        caption.defaultTextFormat = Theme.format(12, Theme.TEXT, true);
        caption.autoSize = TextFieldAutoSize.LEFT;
        caption.selectable = false;
        addChild(caption);
        buttonMode = true;
        mouseChildren = false;
        this.label = label;
    }

    public function get label():String { return caption.text; }

    public function set label(value:String):void {
        caption.text = value;
        caption.x = Math.max(0, (boxWidth - caption.width) / 2);
        caption.y = (HEIGHT - caption.height) / 2;
        redraw();
    }

    /** A disabled button is dimmed and takes no clicks. */
    public function get enabled():Boolean { return _enabled; }

    public function set enabled(value:Boolean):void {
        _enabled = value;
        mouseEnabled = value;
        buttonMode = value;
        redraw();
    }

    /** Shown as pressed in. */
    public function get selected():Boolean { return _selected; }

    public function set selected(value:Boolean):void {
        _selected = value;
        redraw();
    }

    private function redraw():void {
        graphics.clear();
        graphics.beginFill(_selected ? Theme.WARNING : Theme.ACCENT, _enabled ? 1 : 0.35);
        graphics.drawRoundRect(0, 0, boxWidth, HEIGHT, 8);
        graphics.endFill();
        caption.alpha = _enabled ? 1 : 0.5;
    }
}
}
