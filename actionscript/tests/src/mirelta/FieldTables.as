package mirelta {
/** The library's tables of event fields, internal to its package: each event class with its fields' kinds by name. */
public class FieldTables {
    public static function kinds():Array {
        return [["CallEvent", CallEvent, CallEvent.FIELDS.fieldKinds], ["StatsEvent", StatsEvent, StatsEvent.FIELDS.fieldKinds],
            ["VideoEvent", VideoEvent, VideoEvent.FIELDS.fieldKinds]];
    }
}
}
