package quillora {
import flash.external.ExtensionContext;

/**
 * @private
 * One transcriber request made through the library, from its creation until
 * its events are over: the instance that made it hears them, on the context
 * its audio goes through.
 *
 * The SDK raises a chunk's events on a later call, and everything up to the
 * end on the call of the last chunk, so the end is told by what that call
 * answered and by the events themselves, which arrive in order: every chunk
 * the SDK refuses (-1) raises one "TaskFailed" (or follows one of the
 * service's), so the refusals counted tell which "TaskFailed" is the last.
 * A last chunk taken ends with "TranscriptionCompleted" (or the service's
 * "TaskFailed"); a refused one with its own "TaskFailed", and an empty one
 * refused while the task ran then with "TranscriptionCompleted". Nothing
 * after the end is awaited (the SDK's "Close" may follow, or be dropped
 * with the request).
 */
internal final class Transcription {
    internal var owner:Owner;
    internal var context:ExtensionContext;
    /** Calls that reached the SDK (and so may have raised events). */
    internal var sent:int;
    /** Of them, the ones the SDK refused. */
    internal var refusals:int;
    /** The SDK took a chunk: the task started. */
    internal var accepted:Boolean;
    /** The SDK answered a last chunk: nothing but what that raised is to come. */
    internal var lastAnswered:Boolean;
    private var lastRefused:Boolean;
    private var lastEmpty:Boolean;
    private var failures:int;
    private var taskOver:Boolean;
    private var awaitingCompletion:Boolean;
    /** Its events are over: the end arrived, or nothing of it can arrive any more. */
    internal var closed:Boolean;

    public function Transcription(owner:Owner, context:ExtensionContext) {
        this.owner = owner;
        this.context = context;
    }

    /** Whether events of it may still be on their way. */
    internal function get mayDeliver():Boolean { return sent > 0 && !closed; }

    /** Whether its owner would still wait for it after finish(). */
    internal function get awaited():Boolean { return sent > 0 && !closed; }

    /** A chunk reached the SDK, which answered `result` (bytes sent, or negative). */
    internal function answered(position:int, byteCount:int, result:int):void {
        sent++;
        // Failed partway: what the SDK answered is unknown, so it counts as
        // no refusal (the wait may end early, never late).
        if (result == Quillora.FAILED) return;
        if (result >= 0) accepted = true;
        else refusals++;
        if (position == Quillora.LAST_CHUNK) {
            lastAnswered = true;
            lastRefused = result < 0;
            lastEmpty = byteCount == 0;
        }
        check();
    }

    internal function heard(code:String):void {
        if (code == TranscriptionEvent.TASK_FAILED) {
            failures++;
            if (awaitingCompletion) {
                closed = true;
            } else if (lastAnswered && lastRefused && failures >= refusals && lastEmpty && accepted && !taskOver) {
                // The empty last chunk ended a running task: its completion follows.
                awaitingCompletion = true;
            } else {
                check();
            }
        } else if (code == TranscriptionEvent.TRANSCRIPTION_COMPLETED) {
            taskOver = true;
            if (awaitingCompletion || (lastAnswered && !lastRefused)) closed = true;
        } else if (code == TranscriptionEvent.CLOSE) {
            taskOver = true;
        }
    }

    private function check():void {
        if (!lastAnswered || awaitingCompletion) return;
        // Taken: the service's failure of the stop is one "TaskFailed" more.
        if (!lastRefused && failures > refusals) closed = true;
        if (lastRefused && failures >= refusals && !(lastEmpty && accepted && !taskOver)) closed = true;
    }

    internal function gone():void { closed = true; }
}
}
