package flash.display3D.textures {
import bridge.bridge_internal;
import flash.utils.ByteArray;
/** Fake of the runtime's rectangle texture: keeps a copy of the bytes of every upload. */
public class RectangleTexture {
    use namespace bridge_internal;
    private var uploaded:Array = [];
    public function RectangleTexture() {}
    public function uploadFromByteArray(data:ByteArray, byteArrayOffset:uint):void {
        var copy:ByteArray = new ByteArray();
        copy.adopt(data.bytes().slice(byteArrayOffset));
        uploaded.push(copy);
    }
    public function dispose():void {}
    /** The bytes of each upload, in order. */
    bridge_internal function uploads():Array { return uploaded; }
}
}
