package callandtranscribe.selftest {
/**
 * Per kind of event: how many came, and the first whose typed fields did
 * not read as the simulated call sets them.
 */
public class EventKinds {
    private var counts:Object = {};
    private var problems:Object = {};
    private var order:Array = [];

    public function saw(code:String):void {
        if (!counts.hasOwnProperty(code)) {
            counts[code] = 0;
            order.push(code);
        }
        counts[code]++;
    }

    /** Notes the first event of `code` whose fields were wrong. */
    public function fields(code:String, ok:Boolean, saw:String):void {
        if (!ok && !problems.hasOwnProperty(code)) problems[code] = saw;
    }

    public function count(code:String):int { return counts.hasOwnProperty(code) ? counts[code] : 0; }

    public function problem(code:String):String { return problems.hasOwnProperty(code) ? problems[code] : null; }

    /** The codes in the order they first came. */
    public function get codes():Array { return order.concat(); }

    public function summary():String {
        var parts:Array = [];
        for each (var code:String in order) parts.push(code + " x" + counts[code]);
        return parts.join(", ");
    }
}
}
