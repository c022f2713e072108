package callandtranscribe.selftest {
import mirelta.StatsEvent;

/**
 * The engine's periodic reports come from one thread, each round in the same
 * order: overall, local video, each user's video, the volume of each user
 * and then of the local user (one report each), each user's network quality; and the overall report's call length grows by the
 * interval each round. A report out of this order was reordered; a round
 * missing, or a length skipped, was lost.
 */
public class ReportSequence {
    private var expected:Array;
    private var at:int = 0;
    private var intervalMs:Number;
    public var rounds:int = 0;
    public var firstProblem:String = null;

    /** @param users the remote users' ids in the order the engine reports them. */
    public function ReportSequence(users:Array, intervalMs:Number) {
        this.intervalMs = intervalMs;
        expected = ["RTCStats", "RTCLocalVideoStats"];
        var user:String;
        for each (user in users) expected.push("RTCRemoteVideoStats " + user);
        for (var v:int = 0; v <= users.length; v++) expected.push("AudioVolumeCallback");
        for each (user in users) expected.push("NetworkQualityChanged " + user);
    }

    /** A report, named by its code and, for per-user ones, the user. */
    public function saw(name:String, event:StatsEvent = null):void {
        if (name != expected[at]) {
            problem(name + " where " + expected[at] + " was due in round " + (rounds + 1));
            // Start the round again when the overall report comes.
            at = name == expected[0] ? 0 : at;
        }
        if (at == 0) {
            rounds++;
            if (event != null && event.stat9 != rounds * intervalMs) {
                problem("round " + rounds + " reports a call length of " + event.stat9 + " ms");
            }
        }
        at = (at + 1) % expected.length;
    }

    /** Whether the last round was whole. */
    public function get complete():Boolean { return at == 0; }

    private function problem(what:String):void {
        if (firstProblem == null) firstProblem = what;
    }
}
}
