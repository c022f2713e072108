package flash.display3D.textures {
import flash.utils.ByteArray;
/** Declaration of the runtime's Stage3D rectangle texture (the part the libraries use); made by Context3D.createRectangleTexture. */
public class RectangleTexture {
    public function RectangleTexture() {}
    public function uploadFromByteArray(data:ByteArray, byteArrayOffset:uint):void {}
    public function dispose():void {}
}
}
