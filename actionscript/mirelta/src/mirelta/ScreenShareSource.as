package mirelta {
/** The source being shared: the answer of <code>getScreenShareSource</code>. */
public class ScreenShareSource {
    private var _sourceType:int;
    private var _sourceId:String;
    private var _sourceTitle:String;

    public function ScreenShareSource(sourceType:int, sourceId:String, sourceTitle:String) {
        _sourceType = sourceType;
        _sourceId = sourceId;
        _sourceTitle = sourceTitle;
    }

    /** The source type (the extension sends it as decimal text). */
    public function get sourceType():int { return _sourceType; }
    public function get sourceId():String { return _sourceId; }
    public function get sourceTitle():String { return _sourceTitle; }
}
}
