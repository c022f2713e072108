package mirelta {
import flash.events.Event;

/**
 * The engine's statistics reports. Their meaning is the engine's; the fields
 * are named by position. <code>RTC_STATS</code>: <code>stat1</code> to
 * <code>stat6</code> are 64-bit values divided by 1024, <code>stat7</code>
 * and <code>stat8</code> unsigned 32-bit values, <code>stat9</code> an
 * unsigned 64-bit value (all Numbers, exact up to 2^53).
 * <code>LOCAL_VIDEO_STATS</code>: <code>signedStat</code>, then
 * <code>stat2</code> (divided by 1024) to <code>stat4</code>, unsigned.
 * <code>REMOTE_VIDEO_STATS</code>: <code>userId</code>,
 * <code>signedStat</code>, then <code>stat2</code> to <code>stat6</code>,
 * unsigned. Fields a report does not carry are NaN (0 for
 * <code>signedStat</code>, "" for <code>userId</code>).
 */
public class StatsEvent extends MireltaEvent {
    /** Overall statistics. */
    public static const RTC_STATS:String = "RTCStats";
    /** Local video statistics. */
    public static const LOCAL_VIDEO_STATS:String = "RTCLocalVideoStats";
    /** A remote user's video statistics. */
    public static const REMOTE_VIDEO_STATS:String = "RTCRemoteVideoStats";

    /** @private Each field's kind, and the fields each code's level carries. */
    internal static const FIELDS:EventFields = new EventFields({
        userId: "s", signedStat: "i", stat1: "n", stat2: "n", stat3: "n", stat4: "n", stat5: "n",
        stat6: "n", stat7: "n", stat8: "n", stat9: "n"
    }, {
        "RTCStats": ["stat1", "stat2", "stat3", "stat4", "stat5", "stat6", "stat7", "stat8", "stat9"],
        "RTCLocalVideoStats": ["signedStat", "stat2", "stat3", "stat4"],
        "RTCRemoteVideoStats": ["userId", "signedStat", "stat2", "stat3", "stat4", "stat5", "stat6"]
    });

    /**
     * @param type one of the constants of this class.
     * @param level the level as the extension raised it.
     */
    public function StatsEvent(type:String, level:String = "") {
        super(type, type, level);
        readFields(FIELDS, type);
    }

    /** REMOTE_VIDEO_STATS: the remote user. */
    public function get userId():String { return field("userId"); }
    /** LOCAL_VIDEO_STATS, REMOTE_VIDEO_STATS: the first statistic, a signed 32-bit value. */
    public function get signedStat():int { return field("signedStat"); }
    /** RTC_STATS: the first statistic. */
    public function get stat1():Number { return field("stat1"); }
    /** The second statistic. */
    public function get stat2():Number { return field("stat2"); }
    /** The third statistic. */
    public function get stat3():Number { return field("stat3"); }
    /** The fourth statistic. */
    public function get stat4():Number { return field("stat4"); }
    /** RTC_STATS, REMOTE_VIDEO_STATS: the fifth statistic. */
    public function get stat5():Number { return field("stat5"); }
    /** RTC_STATS, REMOTE_VIDEO_STATS: the sixth statistic. */
    public function get stat6():Number { return field("stat6"); }
    /** RTC_STATS: the seventh statistic. */
    public function get stat7():Number { return field("stat7"); }
    /** RTC_STATS: the eighth statistic. */
    public function get stat8():Number { return field("stat8"); }
    /** RTC_STATS: the ninth statistic. */
    public function get stat9():Number { return field("stat9"); }

    /** @private */
    override public function clone():flash.events.Event { return new StatsEvent(type, level); }
}
}
