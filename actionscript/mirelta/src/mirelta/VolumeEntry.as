package mirelta {
/** One user's part of a volume report. */
public class VolumeEntry {
    private var _sharedValue:int;
    private var _userId:String;
    private var _value1:int;
    private var _value2:int;

    public function VolumeEntry(sharedValue:int, userId:String, value1:int, value2:int) {
        _sharedValue = sharedValue;
        _userId = userId;
        _value1 = value1;
        _value2 = value2;
    }

    /** The report's value shared by all its entries. */
    public function get sharedValue():int { return _sharedValue; }
    /** The user; the local user's own id for the local user. */
    public function get userId():String { return _userId; }
    /** The entry's first value. */
    public function get value1():int { return _value1; }
    /** The entry's second value. */
    public function get value2():int { return _value2; }
}
}
