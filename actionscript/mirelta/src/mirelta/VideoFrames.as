package mirelta {
import flash.display.BitmapData;
import flash.errors.IllegalOperationError;
import flash.geom.Rectangle;
import flash.utils.ByteArray;
import flash.utils.Endian;

/**
 * Fetches kept video frames and draws them into bitmaps. The extension
 * keeps at most two frames per user and video kind (the oldest dropped
 * first) and hands over the oldest, so the frame fetched can be older than
 * the latest <code>VideoEvent</code> and of another size; the extension says
 * the size of the frame it delivered, and that is the size drawn. Get it
 * from <code>Mirelta.videoFrames</code>.
 *
 * <p>Frames are drawn into the bitmap given when its size fits, else into a
 * new opaque <code>BitmapData</code> of the frame's size, which is returned
 * (the one given is left to the caller).</p>
 */
public class VideoFrames {
    private var owner:Mirelta;
    private var bytes:ByteArray = new ByteArray();

    /** @private Made by <code>Mirelta</code>. */
    public function VideoFrames(owner:Mirelta) {
        this.owner = owner;
    }

    /**
     * Fetches the oldest kept frame of this user and kind and draws it.
     * @param into a bitmap to draw into when its size fits.
     * @return the bitmap drawn into (<code>into</code> or a new one), or null
     * when nothing was kept or the frame is empty (0 pixels wide or high).
     * @throws flash.errors.IllegalOperationError after <code>Mirelta.dispose()</code>.
     */
    public function draw(userId:String, videoKind:int, into:BitmapData = null):BitmapData {
        if (owner.disposed) throw new IllegalOperationError(Mirelta.DISPOSED);
        var size:Object = {};
        bytes.length = 0;
        owner.getVideoData(bytes, userId, videoKind, size);
        if (!(size.width is Number) || !(size.height is Number)) return null;
        var width:int = size.width;
        var height:int = size.height;
        if (width <= 0 || height <= 0 || bytes.length != width * height * 4) return null;
        var target:BitmapData = into;
        if (target == null || target.width != width || target.height != height) {
            target = new BitmapData(width, height, false, 0);
        }
        // Bytes are B, G, R, A: read little-endian they are the 0xAARRGGBB
        // setPixels wants.
        bytes.endian = Endian.LITTLE_ENDIAN;
        bytes.position = 0;
        target.setPixels(new Rectangle(0, 0, width, height), bytes);
        return target;
    }
}
}
