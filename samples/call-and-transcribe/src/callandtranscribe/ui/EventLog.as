package callandtranscribe.ui {
import flash.display.Sprite;
import flash.text.TextField;

/** The newest lines of what happened, the last one at the bottom. */
public class EventLog extends Sprite {
    private static const KEPT_LINES:int = 200;

    private var field:TextField;
    private var lines:Array = [];

    public function EventLog(width:Number, height:Number) {
        graphics.beginFill(Theme.PANEL);
        graphics.drawRect(0, 0, width, height);
        graphics.endFill();
        var title:TextField = Theme.label("Event log", 11);
        title.x = 6;
        addChild(title);
        field = new TextField();
        field.defaultTextFormat = Theme.format(11, Theme.TEXT, false, Theme.MONOSPACE);
        field.multiline = true;
        field.wordWrap = true;
        field.x = 6;
        field.y = title.height;
        field.width = width - 12;
        field.height = height - title.height - 4;
        addChild(field);
    }

    /** Adds a line stamped with the time of day. */
    public function add(line:String):void {
        lines.push(timeOfDay() + "  " + line);
        if (lines.length > KEPT_LINES) lines.splice(0, lines.length - KEPT_LINES);
        field.text = lines.join("\n");
        field.scrollV = field.maxScrollV;
    }

    private static function timeOfDay():String {
        var now:Date = new Date();
        return twoDigits(now.hours) + ":" + twoDigits(now.minutes) + ":" + twoDigits(now.seconds);
    }

    private static function twoDigits(n:Number):String {
        return n < 10 ? "0" + n : String(n);
    }
}
}
