package quillora {
import flash.events.EventDispatcher;
import flash.events.StatusEvent;

/**
 * @private
 * A <code>Quillora</code> instance as its transcriptions see it: live,
 * waiting after <code>finish()</code> for the events still on their way,
 * or ended.
 */
internal final class Owner {
    internal static const LIVE:int = 0;
    internal static const WAITING:int = 1;
    internal static const ENDED:int = 2;

    internal var state:int = LIVE;
    // The transcriptions it made whose events may still come.
    internal var mine:Array = [];
    private var target:EventDispatcher;

    public function Owner(target:EventDispatcher) {
        this.target = target;
    }

    /** Whether it dispatches the events of `t`. */
    internal function hears(t:Transcription):Boolean {
        return state == LIVE || (state == WAITING && t.awaited);
    }

    internal function hear(status:StatusEvent):void {
        target.dispatchEvent(TranscriptionEvent.fromStatus(status.code, status.level));
    }

    /** After finish(): waits for the events of its transcriptions, or ends when none is awaited. */
    internal function startWaiting():void {
        state = WAITING;
        Transcriptions.waits(this, true);
        if (!waitIsOver()) Transcriptions.settle();
    }

    /** Ends a wait whose transcriptions are over; whether it did. */
    internal function waitIsOver():Boolean {
        if (state != WAITING) return false;
        for each (var t:Transcription in mine) if (t.awaited) return false;
        stop();
        return true;
    }

    /** Ends it, and lets go of the context. */
    internal function stop():void {
        if (state == ENDED) return;
        state = ENDED;
        mine = [];
        Transcriptions.waits(this, false);
        SharedContext.release(Quillora.EXTENSION_ID);
        Transcriptions.settle();
    }
}
}
