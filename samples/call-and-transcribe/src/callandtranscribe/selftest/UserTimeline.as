package callandtranscribe.selftest {
/**
 * The order in which one remote user's notifications must come: online,
 * tracks available, subscribed, then frames, then offline. Each arrives from
 * the user's own thread of the engine, so any other order is a reordering.
 */
public class UserTimeline {
    private static const STEPS:Array = ["RemoteUserOnLineNotify", "RemoteTrackAvailableNotify",
        "SubscribeChangedNotify", "video", "RemoteUserOffLineNotify"];

    private var at:int = -1;
    public var firstProblem:String = null;

    /** Takes the next notification of this user. */
    public function saw(code:String):void {
        var step:int = STEPS.indexOf(code);
        // Frames repeat; every other step comes once, in its place.
        var fits:Boolean = step == at + 1 || (step == 3 && at == 3);
        if (!fits && firstProblem == null) {
            firstProblem = code + " after " + (at < 0 ? "nothing" : STEPS[at]);
        }
        if (step > at) at = step;
    }

    public function get offline():Boolean { return at == STEPS.length - 1; }

    public function get online():Boolean { return at >= 0; }
}
}
