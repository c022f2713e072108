package flash.filesystem {
/** Declaration of the runtime's modes of opening a file. */
public final class FileMode {
    public static const APPEND:String = "append";
    public static const READ:String = "read";
    public static const UPDATE:String = "update";
    public static const WRITE:String = "write";
}
}
