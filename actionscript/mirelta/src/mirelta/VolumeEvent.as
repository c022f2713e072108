package mirelta {
import flash.events.Event;

/**
 * A volume report: one <code>VolumeEntry</code> per user. The extension
 * joins the entries with "," and sends user ids unchanged, so an id holding
 * "," or "||" is taken apart by where the numbers stand: of the ways to cut
 * the report at its commas, the one in which every entry is whole (shared
 * value, id, two values) and carries the report's shared value, with the
 * most entries where several do.
 */
public class VolumeEvent extends MireltaEvent {
    /** A volume report; see <code>entries</code>. */
    public static const AUDIO_VOLUME_CALLBACK:String = "AudioVolumeCallback";

    private static const ITEM:RegExp = /^[^|]*\|\|[\s\S]*\|\|-?[0-9]+\|\|-?[0-9]+$/;
    private static const ITEM_START:RegExp = /^-?[0-9]+\|\|/;
    private static const SHARED:RegExp = /^(-?[0-9]+)\|\|/;

    private var _entries:Array;

    /** @param level the level as the extension raised it; empty for a report without users. */
    public function VolumeEvent(type:String, level:String = "") {
        super(type, type, level);
        _entries = [];
        if (this.level == "") return;
        var pieces:Array = this.level.split(",");
        var items:Array = wholeItems(pieces);
        if (items == null) items = itemsByShape(pieces);
        for each (var item:String in items) {
            var v:Array = LevelFields.read(item, "isii");
            _entries.push(new VolumeEntry(v[0], v[1], v[2], v[3]));
        }
    }

    // The items of the reading in which every one is whole and begins with
    // the report's shared value; null when there is none.
    private static function wholeItems(pieces:Array):Array {
        var shared:Object = SHARED.exec(pieces[0]);
        if (shared == null) return null;
        var prefix:String = shared[1] + "||";
        var n:int = pieces.length;
        // most[i]: the most whole items pieces i.. make (-1: none); cut[i]: where the first ends.
        var most:Array = [], cut:Array = [];
        most[n] = 0;
        for (var i:int = n - 1; i >= 0; i--) {
            most[i] = -1;
            var item:String = null;
            for (var j:int = i + 1; j <= n; j++) {
                item = item == null ? pieces[i] : item + "," + pieces[j - 1];
                if (most[j] < 0 || most[j] + 1 <= most[i]) continue;
                if (item.indexOf(prefix) != 0 || !ITEM.test(item)) continue;
                most[i] = most[j] + 1;
                cut[i] = j;
            }
        }
        if (most[0] < 0) return null;
        var items:Array = [];
        for (var at:int = 0; at < n; at = cut[at]) items.push(pieces.slice(at, cut[at]).join(","));
        return items;
    }

    // A report no reading makes whole: a comma ends an item where a whole
    // item stands before it and another begins after it.
    private static function itemsByShape(pieces:Array):Array {
        var items:Array = [];
        var item:String = null;
        for (var i:int = 0; i < pieces.length; i++) {
            item = item == null ? pieces[i] : item + "," + pieces[i];
            var next:String = i + 1 < pieces.length ? pieces[i + 1] : null;
            if (next == null || (ITEM.test(item) && ITEM_START.test(next))) {
                items.push(item);
                item = null;
            }
        }
        return items;
    }

    /** The entries, an Array of <code>VolumeEntry</code>; empty when the report has no users. */
    public function get entries():Array { return _entries.concat(); }

    /** @private */
    override public function clone():flash.events.Event { return new VolumeEvent(type, level); }
}
}
