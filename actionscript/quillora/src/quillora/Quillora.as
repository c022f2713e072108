package quillora {
import flash.errors.IllegalOperationError;
import flash.events.EventDispatcher;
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
 * extension, one method per native function. <code>sendSyncAudio</code>
 * raises the recognition events the SDK has ready, and the runtime
 * dispatches them later, in order, as <code>TranscriptionEvent</code>s.
 * <code>PcmEncoder</code> turns microphone samples into the chunks it wants.
 *
 * <p>After <code>dispose()</code> or <code>finish()</code> every method
 * throws an <code>IllegalOperationError</code>.</p>
 *
 * <p>To finish a transcription, send its last chunk with
 * <code>LAST_CHUNK</code>, then call <code>finish()</code>: the instance
 * dispatches what is still on its way, up to the end of the transcription
 * ("TranscriptionCompleted", or the "TaskFailed" of a refused last chunk or
 * of the service), so the last "SentenceEnd" and the completion still
 * arrive. (To keep the instance for the next transcription, call
 * <code>disposeTranscriberSyncRequest()</code> instead; the events arrive
 * all the same.) <code>dispose()</code> lets go at once, and what is still
 * on its way is lost.</p>
 *
 * <p>The extension has one transcriber request per process, shared by
 * every instance. Each request made through
 * <code>createNlsTranscriberSyncRequest</code> is a transcription of the
 * instance that made it: that instance alone dispatches its events,
 * whichever instance sent the audio; a new instance hears nothing of
 * transcriptions made before it.</p>
 */
public class Quillora extends EventDispatcher {
    /** The extension id, as in the extension descriptor. */
    public static const EXTENSION_ID:String = "Quillora";
    /** <code>sendSyncAudio</code>'s <code>position</code>: the first chunk (the SDK's value 0). */
    public static const FIRST_CHUNK:int = 0;
    /** <code>sendSyncAudio</code>'s <code>position</code>: a chunk in the middle (the SDK's value 1). */
    public static const MIDDLE_CHUNK:int = 1;
    /** <code>sendSyncAudio</code>'s <code>position</code>: the last chunk. */
    public static const LAST_CHUNK:int = 2;
    /** <code>sendSyncAudio</code>'s answer when no request is held. */
    public static const NO_REQUEST:int = -90001;
    /** <code>sendSyncAudio</code>'s answer for audio it cannot read or a byte count outside it. */
    public static const BAD_AUDIO:int = -90002;
    /** <code>sendSyncAudio</code>'s answer when the call failed partway (the chunk may have reached the SDK). */
    public static const FAILED:int = -90003;

    private static const DISPOSED:String = "Quillora: this instance was disposed; make a new Quillora";

    private var owner:Owner;

    /**
     * Takes the extension's context, shared with every other live instance.
     * @throws flash.errors.IllegalOperationError when the extension is not
     * available on this platform (see <code>available</code>).
     */
    public function Quillora() {
        owner = new Owner(this);
        if (SharedContext.hold(EXTENSION_ID) == null) throw new IllegalOperationError("Quillora: the native extension is not available on this platform");
        Transcriptions.joined(owner);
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
    public function get disposed():Boolean { return owner.state != Owner.LIVE; }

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
        var context:ExtensionContext = live;
        // The extension gives a held request back before it makes one: its
        // task is ended first, so that its last events are raised and
        // their end can be told.
        endHeldTask();
        Transcriptions.held = null;
        var made:Boolean = context.call("createNlsTranscriberSyncRequest", appKey, token, format, sampleRate, intermediateResult,
            punctuationPrediction, inverseTextNormalization, customizationId, vocabularyId, maxSentenceSilence) === true;
        if (!made) return false;
        // Only those finish() would still wait for are kept.
        owner.mine = owner.mine.filter(function (t:Transcription, i:int, a:Array):Boolean { return t.awaited; });
        owner.mine.push(Transcriptions.made(owner));
        return true;
    }

    /**
     * Sends the first <code>byteCount</code> bytes of <code>audio</code>
     * through the held request; the recognition events the SDK has ready
     * are raised by this call and dispatched later, in order, by the
     * instance that made the request.
     * @param position <code>FIRST_CHUNK</code>, <code>LAST_CHUNK</code> or
     * <code>MIDDLE_CHUNK</code>. The call of a last chunk raises everything
     * up to the end of the stream, which <code>finish()</code> waits for.
     * The first chunk, the last one and an empty one may block for as long
     * as the service takes.
     * @param flag handed to the SDK unchanged.
     * @return the SDK's result; <code>NO_REQUEST</code> or
     * <code>BAD_AUDIO</code> when nothing was sent.
     */
    public function sendSyncAudio(audio:ByteArray, byteCount:int, position:int, flag:Boolean):int {
        var context:ExtensionContext = live;
        var t:Transcription = Transcriptions.held;
        return send(t != null ? t.context : context, t, audio, byteCount, position, flag);
    }

    /** Gives the request back; false when none was held. */
    public function disposeTranscriberSyncRequest():Boolean {
        var context:ExtensionContext = live;
        endHeldTask();
        Transcriptions.held = null;
        return context.call("disposeTranscriberSyncRequest") === true;
    }

    /**
     * Ends the transcription and this instance, and delivers its last
     * events. The request this instance made is given back at once (the
     * last live instance gives back any held request); when no chunk was
     * taken or refused by the SDK as <code>LAST_CHUNK</code>, an empty one
     * ends the stream first. The events of this instance's transcriptions
     * still on their way are then dispatched as they arrive, each up to its
     * end: "TranscriptionCompleted", or the "TaskFailed" that answers a
     * refused last chunk or reports the service's failure (the SDK's
     * "Close" is not awaited); then the instance lets go of the context (at
     * once when nothing is awaited).
     * A waiting instance holds no request and no later transcription's
     * events. Every method throws an <code>IllegalOperationError</code>
     * from now on; <code>dispose()</code> stops the waiting.
     */
    public function finish():void {
        end(true);
    }

    /**
     * Lets go of the extension context at once; events still on their way
     * are lost (see <code>finish()</code>). The request this instance made
     * is given back first (the last live instance gives back any held
     * request), as it would outlive the context otherwise. Afterwards every
     * method throws an <code>IllegalOperationError</code>; calling
     * <code>dispose()</code> again does nothing.
     */
    public function dispose():void {
        end(false);
    }

    private function end(waitForClose:Boolean):void {
        if (owner.state == Owner.WAITING && !waitForClose) owner.stop();
        if (owner.state != Owner.LIVE) return;
        var context:ExtensionContext = SharedContext.current(EXTENSION_ID);
        Transcriptions.left(owner);
        var t:Transcription = Transcriptions.held;
        try {
            if (t != null && t.owner == owner && waitForClose) endHeldTask();
            // Its own request goes now; so does any the last live instance leaves.
            if (t != null && (t.owner == owner || Transcriptions.live == 0) && context != null) {
                Transcriptions.held = null;
                context.call("disposeTranscriberSyncRequest");
            }
        } catch (e:Error) {
            // A context the runtime already gave up cannot reach the request.
        }
        if (waitForClose) owner.startWaiting();
        else owner.stop();
    }

    private function send(context:ExtensionContext, t:Transcription, audio:ByteArray, byteCount:int, position:int, flag:Boolean):int {
        var answer:Object = context.call("sendSyncAudio", audio, byteCount, position, flag);
        var result:int = answer is Number ? int(answer) : 0;
        if (t != null) Transcriptions.sent(t, position, byteCount, result);
        return result;
    }

    // Without a last chunk that the SDK answered nothing would mark the end
    // of what the held transcription raised: an empty one ends its task (the
    // SDK refuses it, and raises the rest up to the completion).
    private function endHeldTask():void {
        var t:Transcription = Transcriptions.held;
        if (t == null || t.sent == 0 || t.lastAnswered) return;
        var result:int = send(t.context, t, new ByteArray(), 0, LAST_CHUNK, false);
        // Its request is gone already: nothing can mark the end any more.
        if (result == NO_REQUEST || result == BAD_AUDIO) t.gone();
    }

    private function get live():ExtensionContext {
        if (owner.state != Owner.LIVE) throw new IllegalOperationError(DISPOSED);
        var context:ExtensionContext = SharedContext.current(EXTENSION_ID);
        if (context == null) throw new IllegalOperationError("Quillora: the native extension is not available on this platform");
        return context;
    }
}
}
