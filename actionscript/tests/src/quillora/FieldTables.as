package quillora {
/** The library's table of event fields, internal to its package: the event class with its fields' kinds by name. */
public class FieldTables {
    public static function kinds():Array {
        return [["TranscriptionEvent", TranscriptionEvent, TranscriptionEvent.FIELDS.fieldKinds]];
    }
}
}
