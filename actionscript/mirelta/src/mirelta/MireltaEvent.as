package mirelta {
import flash.events.Event;

/**
 * The common part of every event of <code>Mirelta</code>: the status code and
 * the level as the extension raised them. A code this library does not know
 * arrives as a <code>MireltaEvent</code> of type <code>UNKNOWN_STATUS</code>.
 */
public class MireltaEvent extends flash.events.Event {
    /** A status event whose code this library does not know; see <code>code</code> and <code>level</code>. */
    public static const UNKNOWN_STATUS:String = "unknownStatus";

    private var _code:String;
    private var _level:String;

    /**
     * @param type the event type: the status code itself for known codes.
     * @param code the status code as the extension raised it.
     * @param level the level, unchanged.
     */
    public function MireltaEvent(type:String, code:String, level:String) {
        super(type, false, false);
        _code = code;
        _level = level == null ? "" : level;
    }

    /** The status code, byte for byte as the extension raised it. */
    public function get code():String { return _code; }

    /** The level, unchanged: the fields joined by "||". */
    public function get level():String { return _level; }

    private var _table:EventFields;
    private var _fields:Object = {};

    /** @private Fills the fields the table gives the code from the level. */
    internal function readFields(table:EventFields, code:String):void {
        _table = table;
        _fields = table.read(code, _level);
    }

    /** @private A field read from the level, or the default of its kind. */
    internal function field(name:String):* { return _table.pick(_fields, name); }

    /** @private */
    override public function clone():flash.events.Event { return new MireltaEvent(type, _code, _level); }

    /** @private */
    override public function toString():String { return formatToString("MireltaEvent", "type", "code", "level"); }
}
}
