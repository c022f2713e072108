package quillora {
import flash.events.StatusEvent;
import flash.external.ExtensionContext;

/**
 * @private
 * Which transcription an event belongs to. The extension raises the events
 * of a chunk on the context the chunk was sent through, and the runtime
 * delivers them later, in order; no event names its request (only sentences
 * carry the SDK's task id). So a context carries the events of one
 * transcription at a time: one made while the transcription before it on
 * the shared context may still have events on their way takes a new shared
 * context, and the old one stays with the transcription before until its
 * events are over. Events on a context arrive after all those raised
 * earlier on older contexts, so an event on a newer context also ends the
 * wait for the older ones.
 */
internal final class Transcriptions {
    private static const ID:String = Quillora.EXTENSION_ID;
    // Every context listened on, oldest first: {context, active, retired, listener}.
    private static var channels:Array = [];
    private static var instances:Array = [];
    // Instances that finished and wait for their events.
    private static var waiters:Array = [];
    private static var settling:Boolean;

    /** The transcription whose request the extension holds; null when none or not made here. */
    internal static var held:Transcription;

    internal static function joined(q:Owner):void {
        instances.push(q);
        channelOf(SharedContext.current(ID));
    }

    internal static function left(q:Owner):void {
        var at:int = instances.indexOf(q);
        if (at >= 0) instances.splice(at, 1);
    }

    internal static function waits(q:Owner, on:Boolean):void {
        var at:int = waiters.indexOf(q);
        if (on && at < 0) waiters.push(q);
        if (!on && at >= 0) waiters.splice(at, 1);
    }

    /** Instances neither finished nor disposed. */
    internal static function get live():int { return instances.length; }

    /** The extension just made a request for `owner`. */
    internal static function made(owner:Owner):Transcription {
        var channel:Object = channelOf(SharedContext.current(ID));
        if (channel.active != null && Transcription(channel.active).mayDeliver) {
            var old:ExtensionContext = SharedContext.retire(ID);
            if (old != null) {
                channel.retired = true;
                channel = channelOf(SharedContext.current(ID));
            }
        }
        var t:Transcription = new Transcription(owner, channel.context);
        channel.active = t;
        held = t;
        settle();
        return t;
    }

    /** A chunk of `t` was sent; `result` is what the call answered. */
    internal static function sent(t:Transcription, position:int, byteCount:int, result:int):void {
        // Nothing reached the SDK: the transcription is as it was.
        if (result == Quillora.NO_REQUEST || result == Quillora.BAD_AUDIO) return;
        t.answered(position, byteCount, result);
        settle();
    }

    /** Gives back contexts nobody waits on; ends the waits that are over. */
    internal static function settle():void {
        if (settling) return;
        settling = true;
        try {
            for (var changed:Boolean = true; changed;) {
                changed = false;
                for each (var channel:Object in channels.concat()) {
                    var t:Transcription = channel.active;
                    var gone:Boolean = channel.retired
                        ? t == null || t.closed || !t.owner.hears(t)
                        : !SharedContext.shares(ID, channel.context);
                    if (!gone) continue;
                    if (t != null) t.gone();
                    channel.context.removeEventListener(StatusEvent.STATUS, channel.listener);
                    channels.splice(channels.indexOf(channel), 1);
                    if (channel.retired) channel.context.dispose();
                    changed = true;
                }
                for each (var q:Owner in waiters.concat()) changed = q.waitIsOver() || changed;
            }
        } finally {
            settling = false;
        }
    }

    private static function channelOf(context:ExtensionContext):Object {
        for each (var known:Object in channels) if (known.context === context) return known;
        var channel:Object = {context: context, active: null, retired: false};
        channel.listener = function (status:StatusEvent):void { heard(channel, status); };
        context.addEventListener(StatusEvent.STATUS, channel.listener);
        channels.push(channel);
        return channel;
    }

    private static function heard(channel:Object, status:StatusEvent):void {
        var t:Transcription = channel.active;
        if (t == null) {
            // No request made here raised it: every live instance hears it.
            for each (var q:Owner in instances.concat()) q.hear(status);
        } else {
            if (t.owner.hears(t)) t.owner.hear(status);
            t.heard(status.code);
        }
        // Whatever older contexts still had on its way has arrived before this.
        for each (var older:Object in channels.slice(0, Math.max(0, channels.indexOf(channel)))) {
            if (older.retired && older.active != null) Transcription(older.active).gone();
        }
        settle();
    }
}
}
