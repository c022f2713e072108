package quillora {
import flash.external.ExtensionContext;

/**
 * @private
 * One transcriber request made through the library, from its creation until
 * its events are over: the instance that made it hears them, on the context
 * its audio goes through.
 */
internal final class Transcription {
    /** No chunk was marked last yet. */
    internal static const OPEN:int = 0;
    /** The SDK took the last chunk: its "Close" follows. */
    internal static const ENDING:int = 1;
    /** The SDK refused the last chunk: nothing follows it. */
    internal static const REFUSED:int = 2;

    internal var owner:Owner;
    internal var context:ExtensionContext;
    /** Calls that reached the SDK (and so may have raised events). */
    internal var sent:int;
    internal var end:int = OPEN;
    /** Its "Close" arrived, or nothing of it can arrive any more. */
    internal var closed:Boolean;
    /** Nothing more to wait for: closed, failed ("TaskFailed") or its last chunk refused. */
    internal var over:Boolean;

    public function Transcription(owner:Owner, context:ExtensionContext) {
        this.owner = owner;
        this.context = context;
    }

    /** Whether events of it may still be on their way. */
    internal function get mayDeliver():Boolean { return sent > 0 && !closed; }

    /** Whether its owner would still wait for it after finish(). */
    internal function get awaited():Boolean { return sent > 0 && !over; }

    internal function heard(code:String):void {
        if (code == TranscriptionEvent.CLOSE) closed = over = true;
        else if (code == TranscriptionEvent.TASK_FAILED) over = true;
    }

    internal function gone():void { closed = over = true; }
}
}
