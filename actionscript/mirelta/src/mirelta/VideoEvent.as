package mirelta {
import flash.events.Event;

/**
 * A video frame is ready: fetch it with <code>Mirelta.videoFrames</code> (or
 * <code>getVideoData</code>). The frame delivered next may be an older one of
 * another size and extra value; <code>VideoFrames</code> draws it with its
 * own size and says its extra value.
 */
public class VideoEvent extends MireltaEvent {
    /** A frame is kept (for video kinds 0 to 2) and announced. */
    public static const VIDEO:String = "video";

    /** @private Each field's kind, and the fields each code's level carries. */
    internal static const FIELDS:EventFields = new EventFields(
        {userId: "s", width: "i", height: "i", zero: "i", extra: "i", videoKind: "i"},
        {"video": ["userId", "width", "height", "zero", "extra", "videoKind"]});

    /** @param level the level as the extension raised it. */
    public function VideoEvent(type:String, level:String = "") {
        super(type, type, level);
        // Every video event's level has the one layout, whatever its type.
        readFields(FIELDS, VIDEO);
    }

    /** The user: a remote user's id, or the local user's own id for local frames. */
    public function get userId():String { return field("userId"); }
    /** Pixels per row. */
    public function get width():int { return field("width"); }
    /** Rows. */
    public function get height():int { return field("height"); }
    /**
     * The engine's extra value (for example a rotation) of the frame this
     * event announces, which need not be the frame drawn next: rotate by
     * <code>VideoFrames.drawnExtra</code>, the extra value of the frame drawn.
     */
    public function get extra():int { return field("extra"); }
    /** The video kind; only 0, 1 and 2 are kept. */
    public function get videoKind():int { return field("videoKind"); }
    /** Whether the extension kept the frame (video kinds 0 to 2): only then can it be fetched. */
    public function get kept():Boolean { var kind:int = videoKind; return kind >= 0 && kind <= 2; }

    /** @private */
    override public function clone():flash.events.Event { return new VideoEvent(type, level); }
}
}
