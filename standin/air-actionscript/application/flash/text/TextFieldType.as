package flash.text {
/** Declaration of the runtime's text field types. */
public final class TextFieldType {
    public static const DYNAMIC:String = "dynamic";
    public static const INPUT:String = "input";
}
}
