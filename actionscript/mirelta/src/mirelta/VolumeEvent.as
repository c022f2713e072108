package mirelta {
import flash.events.Event;

/**
 * A volume report: one <code>VolumeEntry</code> per user. The extension
 * joins the entries with "," and sends user ids unchanged, so an id holding
 * "," or "||" is taken apart by where the numbers stand.
 */
public class VolumeEvent extends MireltaEvent {
    /** A volume report; see <code>entries</code>. */
    public static const AUDIO_VOLUME_CALLBACK:String = "AudioVolumeCallback";

    private static const ITEM:RegExp = /^[^|]*\|\|[\s\S]*\|\|-?[0-9]+\|\|-?[0-9]+$/;
    private static const ITEM_START:RegExp = /^-?[0-9]+\|\|/;

    private var _entries:Array;

    /** @param level the level as the extension raised it; empty for a report without users. */
    public function VolumeEvent(type:String, level:String = "") {
        super(type, type, level);
        _entries = [];
        if (this.level == "") return;
        var pieces:Array = this.level.split(",");
        var item:String = null;
        for (var i:int = 0; i < pieces.length; i++) {
            item = item == null ? pieces[i] : item + "," + pieces[i];
            var next:String = i + 1 < pieces.length ? pieces[i + 1] : null;
            // A comma ends an item only where a whole item stands before it
            // and another begins after it.
            if (next == null || (ITEM.test(item) && ITEM_START.test(next))) {
                var v:Array = LevelFields.read(item, "isii");
                _entries.push(new VolumeEntry(v[0], v[1], v[2], v[3]));
                item = null;
            }
        }
    }

    /** The entries, an Array of <code>VolumeEntry</code>; empty when the report has no users. */
    public function get entries():Array { return _entries.concat(); }

    /** @private */
    override public function clone():flash.events.Event { return new VolumeEvent(type, level); }
}
}
