package flash.errors {
/** Declaration of the runtime's error for an operation the object's state does not allow. */
public dynamic class IllegalOperationError extends Error {
    public function IllegalOperationError(message:String = "", id:int = 0) { super(message, id); }
}
}
