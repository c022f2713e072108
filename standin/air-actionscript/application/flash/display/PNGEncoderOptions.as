package flash.display {
/** Declaration of the runtime's options for BitmapData.encode as PNG. */
public final class PNGEncoderOptions {
    public var fastCompression:Boolean;
    public function PNGEncoderOptions(fastCompression:Boolean = false) {}
}
}
