package mirelta {
/** A source that can be shared: an entry of <code>getScreenShareSourceInfo</code>. */
public class ScreenSource {
    private var _sourceId:String;
    private var _sourceTitle:String;

    public function ScreenSource(sourceId:String, sourceTitle:String) {
        _sourceId = sourceId;
        _sourceTitle = sourceTitle;
    }

    /** The id to hand to <code>setScreenShareSource</code>. */
    public function get sourceId():String { return _sourceId; }
    /** The title to show. */
    public function get sourceTitle():String { return _sourceTitle; }
}
}
