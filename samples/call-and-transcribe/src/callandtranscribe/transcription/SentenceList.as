package callandtranscribe.transcription {
import callandtranscribe.ui.Theme;
import flash.display.Sprite;
import flash.text.TextField;
import quillora.TranscriptionEvent;

/**
 * The sentences of the transcription, newest last: a sentence shows its
 * intermediate text with a trailing ellipsis while it changes, and its
 * final text with the confidence once it ends.
 */
public class SentenceList extends Sprite {
    private static const KEPT:int = 100;

    private var field:TextField;
    private var order:Array = [];
    private var lines:Object = {};

    public function SentenceList(width:Number, height:Number) {
        graphics.beginFill(Theme.PANEL);
        graphics.drawRect(0, 0, width, height);
        graphics.endFill();
        field = new TextField();
        field.defaultTextFormat = Theme.format(13);
        field.multiline = true;
        field.wordWrap = true;
        field.x = 6;
        field.y = 4;
        field.width = width - 12;
        field.height = height - 8;
        addChild(field);
    }

    /** Shows what a sentence event says; other events change nothing. */
    public function update(e:TranscriptionEvent):void {
        switch (e.type) {
            case TranscriptionEvent.SENTENCE_BEGIN:
                put(e, "");
                break;
            case TranscriptionEvent.TRANSCRIPTION_RESULT_CHANGED:
                put(e, e.result + " \u2026");
                break;
            case TranscriptionEvent.SENTENCE_END:
                put(e, e.result + (isNaN(e.confidence) ? "" : "  (" + Math.round(e.confidence * 100) + "%)"));
                break;
        }
    }

    /** Forgets every sentence. */
    public function clear():void {
        order = [];
        lines = {};
        field.text = "";
    }

    // Indexes start again with each task: the task id is part of the key.
    private function put(e:TranscriptionEvent, text:String):void {
        var key:String = e.sentenceIndex + ":" + e.taskId;
        if (!lines.hasOwnProperty(key)) {
            order.push(key);
            if (order.length > KEPT) delete lines[order.shift()];
        }
        lines[key] = text;
        var shown:Array = [];
        for each (var k:String in order) if (lines[k] != "") shown.push(lines[k]);
        field.text = shown.join("\n");
        field.scrollV = field.maxScrollV;
    }
}
}
