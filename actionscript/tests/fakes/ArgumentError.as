package {
/** The runtime's error for a wrong argument, which JavaScript has no class for. */
public dynamic class ArgumentError extends Error {
    public function ArgumentError(message:String = "", id:int = 0) {
        super(message, id);
        this.message = message;
        this.name = "ArgumentError";
    }
}
}
