package mirelta {
import flash.display.BitmapData;
import flash.errors.IllegalOperationError;
import flash.geom.Rectangle;
import flash.utils.ByteArray;
import flash.utils.Endian;

/**
 * Fetches announced video frames and draws them into bitmaps. The extension
 * keeps at most two frames per user and video kind (the oldest dropped
 * first) and hands over the oldest, so the frame fetched can be one behind
 * the latest <code>VideoEvent</code> and of another size. This helper keeps
 * the same queues of sizes as the events arrive and so knows the size of the
 * frame it gets; it draws nothing whose byte count does not match that size.
 * Get it from <code>Mirelta.videoFrames</code>.
 *
 * <p>Frames are drawn into the bitmap given when its size fits, else into a
 * new opaque <code>BitmapData</code> of the frame's size, which is returned
 * (the one given is left to the caller).</p>
 */
public class VideoFrames {
    private static const KEPT:int = 2;

    private var owner:Mirelta;
    private var queues:Object = {};
    private var bytes:ByteArray = new ByteArray();

    /** @private Made by <code>Mirelta</code>. */
    public function VideoFrames(owner:Mirelta) {
        this.owner = owner;
    }

    /** Frames kept by the extension for this user and kind, as far as the events tell. */
    public function pending(userId:String, videoKind:int):int {
        var queue:Array = queues[key(userId, videoKind)] as Array;
        return queue == null ? 0 : queue.length;
    }

    /**
     * Fetches the oldest kept frame of this user and kind and draws it.
     * @param into a bitmap to draw into when its size fits.
     * @return the bitmap drawn into (<code>into</code> or a new one), or null
     * when nothing was kept, the frame is empty (0 pixels wide or high) or
     * its bytes do not match its size.
     * @throws flash.errors.IllegalOperationError after <code>Mirelta.dispose()</code>.
     */
    public function draw(userId:String, videoKind:int, into:BitmapData = null):BitmapData {
        if (owner.disposed) throw new IllegalOperationError(Mirelta.DISPOSED);
        var queue:Array = queues[key(userId, videoKind)] as Array;
        if (queue == null || queue.length == 0) return null;
        var size:Array = queue[0] as Array;
        var width:int = size[0];
        var height:int = size[1];
        bytes.length = 0;
        owner.getVideoData(bytes, userId, videoKind);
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

    /** @private A "video" event: the extension kept (kinds 0 to 2) and announced a frame. */
    internal function announced(userId:String, width:int, height:int, videoKind:int):void {
        if (videoKind < 0 || videoKind > 2) return;
        var k:String = key(userId, videoKind);
        var queue:Array = queues[k] as Array;
        if (queue == null) queues[k] = queue = [];
        while (queue.length >= KEPT) queue.shift();
        queue.push([width, height]);
    }

    /** @private getVideoData took the oldest frame of this user and kind. */
    internal function fetched(userId:String, videoKind:int):void {
        var queue:Array = queues[key(userId, videoKind)] as Array;
        if (queue != null) queue.shift();
    }

    /** @private The user went offline: the extension dropped its frames. */
    internal function userOffline(userId:String):void {
        for (var kind:int = 0; kind <= 2; kind++) delete queues[key(userId, kind)];
    }

    /** @private destroy or a new engine: the extension keeps no frame. */
    internal function clear():void {
        queues = {};
    }

    // The kind first: it holds no ":", so no two pairs share a key.
    private static function key(userId:String, videoKind:int):String {
        return videoKind + ":" + userId;
    }
}
}
