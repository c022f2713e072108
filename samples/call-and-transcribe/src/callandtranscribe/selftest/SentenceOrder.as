package callandtranscribe.selftest {
import quillora.TranscriptionEvent;

/**
 * The order a transcription's events must keep: started first, then each
 * sentence begun, changed and ended under the next index with times that
 * never go back, then completed, then (maybe) closed: the completion is the
 * end, and the SDK's own "Close" may follow it or not. Anything else was
 * lost or reordered on its way.
 */
public class SentenceOrder {
    /** [index, beginMs, endMs, result, confidence] per sentence ended. */
    public var sentences:Array = [];
    public var firstProblem:String = null;
    public var events:int = 0;
    private var state:String = "";
    private var index:int = 0;
    private var lastTime:int = 0;
    private var taskId:String = null;

    public function saw(event:TranscriptionEvent):void {
        events++;
        var code:String = event.code;
        var fits:Boolean;
        switch (code) {
            case TranscriptionEvent.TRANSCRIPTION_STARTED:
                fits = state == "";
                break;
            case TranscriptionEvent.SENTENCE_BEGIN:
                fits = (state == "started" || state == "ended") && event.sentenceIndex == index + 1;
                index = event.sentenceIndex;
                break;
            case TranscriptionEvent.TRANSCRIPTION_RESULT_CHANGED:
                fits = (state == "begun" || state == "changed") && event.sentenceIndex == index;
                break;
            case TranscriptionEvent.SENTENCE_END:
                fits = (state == "begun" || state == "changed") && event.sentenceIndex == index;
                sentences.push([event.sentenceIndex, event.sentenceBeginTime, event.sentenceTime, event.result, event.confidence]);
                break;
            case TranscriptionEvent.TRANSCRIPTION_COMPLETED:
                fits = state == "started" || state == "ended";
                break;
            case TranscriptionEvent.CLOSE:
                fits = state == "completed";
                break;
            default:
                fits = false;
        }
        if (event.taskId != "" || code == TranscriptionEvent.SENTENCE_BEGIN) {
            if (taskId == null) taskId = event.taskId;
            fits = fits && event.taskId == taskId && taskId != "";
        }
        // An intermediate result carries no time (-1) from the SDK.
        if (code == TranscriptionEvent.SENTENCE_BEGIN) {
            fits = fits && event.sentenceTime >= lastTime;
            lastTime = event.sentenceTime;
        }
        if (!fits && firstProblem == null) firstProblem = code + " " + event.level + " after " + (state == "" ? "nothing" : state);
        state = stateAfter(code);
    }

    /** Whether the transcription's end (its completion) has arrived. */
    public function get closed():Boolean { return state == "completed" || state == "closed"; }

    private static function stateAfter(code:String):String {
        switch (code) {
            case TranscriptionEvent.TRANSCRIPTION_STARTED: return "started";
            case TranscriptionEvent.SENTENCE_BEGIN: return "begun";
            case TranscriptionEvent.TRANSCRIPTION_RESULT_CHANGED: return "changed";
            case TranscriptionEvent.SENTENCE_END: return "ended";
            case TranscriptionEvent.TRANSCRIPTION_COMPLETED: return "completed";
            case TranscriptionEvent.CLOSE: return "closed";
        }
        return "unknown " + code;
    }
}
}
