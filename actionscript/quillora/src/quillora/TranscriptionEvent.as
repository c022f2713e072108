package quillora {
import flash.events.Event;

/**
 * A recognition event of the transcriber, raised by
 * <code>sendSyncAudio</code> and dispatched by the runtime later, in order. The type is the status code; each code
 * fills the fields its documentation names, the others keep their defaults
 * (0, NaN, ""). A level with missing, extra or unreadable fields never
 * throws; the raw level stays in <code>level</code>. A code this library
 * does not know arrives with the type <code>UNKNOWN_STATUS</code>.
 */
public class TranscriptionEvent extends flash.events.Event {
    /** The task failed (no fields). */
    public static const TASK_FAILED:String = "TaskFailed";
    /** Transcription started (no fields). */
    public static const TRANSCRIPTION_STARTED:String = "TranscriptionStarted";
    /** A sentence begins: <code>taskId</code>, <code>sentenceIndex</code>, <code>sentenceTime</code>. */
    public static const SENTENCE_BEGIN:String = "SentenceBegin";
    /** An intermediate result: <code>taskId</code>, <code>sentenceIndex</code>, <code>sentenceTime</code>, <code>result</code>. */
    public static const TRANSCRIPTION_RESULT_CHANGED:String = "TranscriptionResultChanged";
    /** A sentence ends: <code>taskId</code>, <code>sentenceIndex</code>, <code>sentenceTime</code>, <code>result</code>, <code>sentenceBeginTime</code>, <code>confidence</code>. */
    public static const SENTENCE_END:String = "SentenceEnd";
    /** Transcription completed (no fields). */
    public static const TRANSCRIPTION_COMPLETED:String = "TranscriptionCompleted";
    /** The connection closed (no fields). */
    public static const CLOSE:String = "Close";
    /** A status event whose code this library does not know; see <code>code</code> and <code>level</code>. */
    public static const UNKNOWN_STATUS:String = "unknownStatus";

    /**
     * @private Each field's kind (the task id the SDK's text, which never
     * holds "||"), and the fields each code's level carries.
     */
    internal static const FIELDS:EventFields = new EventFields({
        taskId: "t", sentenceIndex: "i", sentenceTime: "i", result: "s", sentenceBeginTime: "i", confidence: "n"
    }, {
        "TaskFailed": [],
        "TranscriptionStarted": [],
        "SentenceBegin": ["taskId", "sentenceIndex", "sentenceTime"],
        "TranscriptionResultChanged": ["taskId", "sentenceIndex", "sentenceTime", "result"],
        "SentenceEnd": ["taskId", "sentenceIndex", "sentenceTime", "result", "sentenceBeginTime", "confidence"],
        "TranscriptionCompleted": [],
        "Close": []
    });

    private var _code:String;
    private var _level:String;
    private var fields:Object;

    /**
     * @param type one of the constants of this class.
     * @param code the status code as the extension raised it.
     * @param level the level as the extension raised it.
     */
    public function TranscriptionEvent(type:String, code:String, level:String) {
        super(type, false, false);
        _code = code;
        _level = level == null ? "" : level;
        fields = FIELDS.read(type == UNKNOWN_STATUS ? null : code, _level);
    }

    /** @private The typed event of a status event of the extension. */
    internal static function fromStatus(code:String, level:String):TranscriptionEvent {
        return new TranscriptionEvent(FIELDS.has(code) ? code : UNKNOWN_STATUS, code, level);
    }

    /** The status code, byte for byte as the extension raised it. */
    public function get code():String { return _code; }
    /** The level, unchanged: the fields joined by "||". */
    public function get level():String { return _level; }
    /** The task id. */
    public function get taskId():String { return FIELDS.pick(fields, "taskId"); }
    /** The sentence's index. */
    public function get sentenceIndex():int { return FIELDS.pick(fields, "sentenceIndex"); }
    /** The sentence time, in milliseconds. */
    public function get sentenceTime():int { return FIELDS.pick(fields, "sentenceTime"); }
    /** The recognised text (UTF-8 from the extension); it may hold "||", the task id never does. */
    public function get result():String { return FIELDS.pick(fields, "result"); }
    /** SENTENCE_END: when the sentence began, in milliseconds. */
    public function get sentenceBeginTime():int { return FIELDS.pick(fields, "sentenceBeginTime"); }
    /** SENTENCE_END: the confidence (for example 0.95). */
    public function get confidence():Number { return FIELDS.pick(fields, "confidence"); }

    /** @private */
    override public function clone():flash.events.Event { return new TranscriptionEvent(type, _code, _level); }

    /** @private */
    override public function toString():String { return formatToString("TranscriptionEvent", "type", "code", "level"); }
}
}
