package quillora {
import flash.errors.IllegalOperationError;
import flash.events.EventDispatcher;
import flash.events.StatusEvent;
import flash.external.ExtensionContext;
import flash.utils.ByteArray;

/** @eventType quillora.TranscriptionEvent.TASK_FAILED */
[Event(name="TaskFailed", type="quillora.TranscriptionEvent")]
/** @eventType quillora.TranscriptionEvent.TRANSCRIPTION_STARTED */
[Event(name="TranscriptionStarted", type="quillora.TranscriptionEvent")]
/** @eventType quillora.TranscriptionEvent.SENTENCE_BEGIN */
[Event(name="SentenceBegin", type="quillora.TranscriptionEvent")]
/** @eventType quillora.TranscriptionEvent.TRANSCRIPTION_RESULT_CHANGED */
[Event(name="TranscriptionResultChanged", type="quillora.TranscriptionEvent")]
/** @eventType quillora.TranscriptionEvent.SENTENCE_END */
[Event(name="SentenceEnd", type="quillora.TranscriptionEvent")]
/** @eventType quillora.TranscriptionEvent.TRANSCRIPTION_COMPLETED */
[Event(name="TranscriptionCompleted", type="quillora.TranscriptionEvent")]
/** @eventType quillora.TranscriptionEvent.CLOSE */
[Event(name="Close", type="quillora.TranscriptionEvent")]
/** @eventType quillora.TranscriptionEvent.UNKNOWN_STATUS */
[Event(name="unknownStatus", type="quillora.TranscriptionEvent")]

/**
 * Real-time speech transcription: the <code>Quillora</code> native
 * extension, one method per native function. Recognition results arrive as
 * <code>TranscriptionEvent</code>s while <code>sendSyncAudio</code> runs.
 * <code>PcmEncoder</code> turns microphone samples into the chunks it wants.
 *
 * <p>After <code>dispose()</code> every method throws an
 * <code>IllegalOperationError</code>.</p>
 *
 * <p>The runtime delivers the events some time after
 * <code>sendSyncAudio</code> raised them. To finish a transcription, send
 * its last chunk with <code>LAST_CHUNK</code>, then call
 * <code>finish()</code>: the context stays until the transcriber's "Close"
 * has been dispatched, so the last "SentenceEnd", "TranscriptionCompleted"
 * and "Close" still arrive. (To keep the instance for the next
 * transcription, call <code>disposeTranscriberSyncRequest()</code> instead;
 * the events arrive all the same.) <code>dispose()</code> lets go at once,
 * and what is still on its way is lost.</p>
 *
 * <p>The extension has one context per process, and every instance shares
 * it (and the one request): each live instance receives every event.</p>
 */
public class Quillora extends EventDispatcher {
    /** The extension id, as in the extension descriptor. */
    public static const EXTENSION_ID:String = "Quillora";
    /** <code>sendSyncAudio</code>'s <code>position</code>: a chunk in the middle. */
    public static const MIDDLE_CHUNK:int = 0;
    /** <code>sendSyncAudio</code>'s <code>position</code>: the first chunk. */
    public static const FIRST_CHUNK:int = 1;
    /** <code>sendSyncAudio</code>'s <code>position</code>: the last chunk. */
    public static const LAST_CHUNK:int = 2;
    /** <code>sendSyncAudio</code>'s answer when no request is held. */
    public static const NO_REQUEST:int = -90001;
    /** <code>sendSyncAudio</code>'s answer for audio it cannot read or a byte count outside it. */
    public static const BAD_AUDIO:int = -90002;
    /** <code>sendSyncAudio</code>'s answer when the call failed partway (the chunk may have reached the SDK). */
    public static const FAILED:int = -90003;

    private static const DISPOSED:String = "Quillora: this instance was disposed; make a new Quillora";

    private var context:ExtensionContext;
    // Listening on after dispose(), until the last chunk's "Close".
    private var closing:ExtensionContext;
    private var awaitingClose:Boolean;

    /**
     * Takes the extension's context, shared with every other live instance.
     * @throws flash.errors.IllegalOperationError when the extension is not
     * available on this platform (see <code>available</code>).
     */
    public function Quillora() {
        context = SharedContext.hold(EXTENSION_ID);
        if (context == null) throw new IllegalOperationError("Quillora: the native extension is not available on this platform");
        context.addEventListener(StatusEvent.STATUS, onStatus);
    }

    /**
     * Whether the extension is available on this platform (the native
     * <code>isSupported</code> needs a context already). A context made to
     * find out is kept for the next instance.
     */
    public static function get available():Boolean {
        return SharedContext.available(EXTENSION_ID);
    }

    /** Whether <code>dispose()</code> was called. */
    public function get disposed():Boolean { return context == null; }

    /** The extension's own answer: true. */
    public function isSupported():Boolean {
        return live.call("isSupported") === true;
    }

    /** Switches the extension's diagnostic lines on or off; true. */
    public function setDebug(debug:Boolean):Boolean {
        return live.call("setDebug", debug) === true;
    }

    /**
     * Makes the one transcriber request, giving back one still held. Empty
     * <code>customizationId</code> or <code>vocabularyId</code> are not
     * passed on. False when the SDK gave no request.
     * @param sampleRate of the audio sent, in Hz (16000 commonly); a
     * <code>PcmEncoder</code> makes audio at this rate.
     * @param maxSentenceSilence in milliseconds.
     */
    public function createNlsTranscriberSyncRequest(appKey:String, token:String, format:String, sampleRate:int,
            intermediateResult:Boolean, punctuationPrediction:Boolean, inverseTextNormalization:Boolean,
            customizationId:String, vocabularyId:String, maxSentenceSilence:int):Boolean {
        return live.call("createNlsTranscriberSyncRequest", appKey, token, format, sampleRate, intermediateResult,
            punctuationPrediction, inverseTextNormalization, customizationId, vocabularyId, maxSentenceSilence) === true;
    }

    /**
     * Sends the first <code>byteCount</code> bytes of <code>audio</code>;
     * every recognition event the SDK has ready is raised by this call and
     * dispatched later, in order.
     * @param position <code>FIRST_CHUNK</code>, <code>LAST_CHUNK</code> or
     * <code>MIDDLE_CHUNK</code>. After a last chunk the transcriber closes
     * the stream ("Close"), which <code>finish()</code> waits for.
     * @param flag handed to the SDK unchanged.
     * @return the SDK's result; <code>NO_REQUEST</code> or
     * <code>BAD_AUDIO</code> when nothing was sent.
     */
    public function sendSyncAudio(audio:ByteArray, byteCount:int, position:int, flag:Boolean):int {
        var answer:Object = live.call("sendSyncAudio", audio, byteCount, position, flag);
        var result:int = answer is Number ? int(answer) : 0;
        if (position == LAST_CHUNK && result != NO_REQUEST && result != BAD_AUDIO && result != FAILED) awaitingClose = true;
        return result;
    }

    /** Gives the request back; false when none was held. */
    public function disposeTranscriberSyncRequest():Boolean {
        return live.call("disposeTranscriberSyncRequest") === true;
    }

    /**
     * Ends the transcription and this instance, and delivers its last
     * events: the last live instance gives the request back at once, and
     * when a last chunk was sent whose "Close" has not been dispatched yet,
     * the events still on their way are dispatched as they arrive, up to
     * that "Close"; then the context goes (at once when nothing awaits it).
     * Every method throws an <code>IllegalOperationError</code> from now
     * on; <code>dispose()</code> stops the waiting.
     */
    public function finish():void {
        end(true);
    }

    /**
     * Lets go of the extension context at once; events still on their way
     * are lost (see <code>finish()</code>). The last live instance gives a
     * held request back first (it would outlive the context otherwise).
     * Afterwards every method throws an <code>IllegalOperationError</code>;
     * calling <code>dispose()</code> again does nothing.
     */
    public function dispose():void {
        end(false);
    }

    private function end(waitForClose:Boolean):void {
        if (context == null) {
            if (!waitForClose && closing != null) stopClosing(true);
            return;
        }
        closing = context;
        context = null;
        giveRequestBackIfLast();
        if (!waitForClose || !awaitingClose) stopClosing(false);
    }

    private function stopClosing(waited:Boolean):void {
        // Others may have made a request and let go while this one waited.
        if (waited) giveRequestBackIfLast();
        closing.removeEventListener(StatusEvent.STATUS, onStatus);
        closing = null;
        SharedContext.release(EXTENSION_ID);
    }

    // The request would outlive the context otherwise.
    private function giveRequestBackIfLast():void {
        if (SharedContext.holderCount(EXTENSION_ID) != 1) return;
        try {
            closing.call("disposeTranscriberSyncRequest");
        } catch (e:Error) {
            // A context the runtime already gave up cannot reach the request.
        }
    }

    private function get live():ExtensionContext {
        if (context == null) throw new IllegalOperationError(DISPOSED);
        return context;
    }

    private function onStatus(status:StatusEvent):void {
        dispatchEvent(TranscriptionEvent.fromStatus(status.code, status.level));
        if (status.code != TranscriptionEvent.CLOSE) return;
        awaitingClose = false;
        if (closing != null) stopClosing(true);
    }
}
}
