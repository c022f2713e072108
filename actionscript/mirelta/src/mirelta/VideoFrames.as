package mirelta {
import flash.display.BitmapData;
import flash.display3D.textures.RectangleTexture;
import flash.errors.IllegalOperationError;
import flash.utils.ByteArray;

/**
 * Fetches kept video frames and draws them into bitmaps. The extension
 * keeps at most two frames per user and video kind (the oldest dropped
 * first) and hands over the oldest, so the frame fetched can be older than
 * the latest <code>VideoEvent</code>, of another size and with another extra
 * value; the extension says the size and extra value of the frame it
 * delivered (<code>drawnWidth</code>, <code>drawnHeight</code>,
 * <code>drawnExtra</code>), and that is the size drawn. Get it from
 * <code>Mirelta.videoFrames</code>.
 *
 * <p>Frames are converted by the extension straight into the bitmap's
 * pixels: into the bitmap given when its size fits, else into the bitmap
 * the helper made last for this user and kind when that fits, else into a
 * new opaque <code>BitmapData</code> of the frame's size, which the helper
 * keeps for the next draw and returns (the one given is left to the
 * caller). So a new bitmap is made only when the size changes, whether or
 * not the bitmap returned is passed back. The helper lets go of the bitmap
 * it keeps for a user when the user goes offline, of every one on
 * <code>destroy()</code> and <code>dispose()</code>, and of one the caller
 * disposed; it never disposes a bitmap itself.</p>
 */
public class VideoFrames {
    private var owner:Mirelta;
    // Reused for every fetch: what the extension says of the frame.
    private var told:Object = {width: -1, height: -1, extra: 0};
    // Draws nothing (no frame is 1 x 1): asks the frame's size.
    private var probe:BitmapData;
    private var bytes:ByteArray;
    // The bitmap made last for each user and kind ("kind:user"): at most
    // one a user and kind, so what the helper holds stays bounded.
    private var made:Object = {};
    private var _drawnWidth:int = 0;
    private var _drawnHeight:int = 0;
    private var _drawnExtra:int = 0;

    /** @private Made by <code>Mirelta</code>. */
    public function VideoFrames(owner:Mirelta) {
        this.owner = owner;
    }

    /** Width of the frame last drawn, fetched or uploaded. */
    public function get drawnWidth():int { return _drawnWidth; }
    /** Height of the frame last drawn, fetched or uploaded. */
    public function get drawnHeight():int { return _drawnHeight; }
    /** The engine's extra value (for example a rotation) sent with the frame last drawn, fetched or uploaded. */
    public function get drawnExtra():int { return _drawnExtra; }

    /**
     * Draws the oldest kept frame of this user and kind.
     * @param into a bitmap to draw into when its size fits.
     * @return the bitmap drawn into (<code>into</code>, the one the helper
     * keeps for this user and kind, or a new one), or null when nothing was
     * kept or the frame is empty (0 pixels wide or high).
     * @throws flash.errors.IllegalOperationError after <code>Mirelta.dispose()</code>.
     */
    public function draw(userId:String, videoKind:int, into:BitmapData = null):BitmapData {
        if (owner.disposed) throw new IllegalOperationError(Mirelta.DISPOSED);
        var key:String = videoKind + ":" + userId;
        var kept:BitmapData = made[key];
        var tries:int = 0;
        for (; tries < 2; tries++) {
            var drawn:BitmapData = drawIntoEither(into, kept, userId, videoKind);
            if (drawn != null) {
                // The caller draws into bitmaps of its own: the helper's is not needed.
                if (drawn === into && kept != null && kept !== into) delete made[key];
                return drawn;
            }
            if (told.width >= 0) break;   // the frame's size is known: neither bitmap has it
            // Neither took a frame: a bitmap no frame fits asks whether one is kept.
            if (probe == null) probe = new BitmapData(1, 1, false, 0);
            if (!fetch(probe, userId, videoKind)) return null;
            if (told.width <= 0 || told.height <= 0) return null;   // an empty frame, used up
            if (into == null && kept == null) break;   // no bitmap to try again
            // One is: it came from the engine's thread meanwhile (so try
            // again), or the bitmaps tried are disposed.
        }
        if (told.width <= 0 || told.height <= 0) return null;   // an empty frame, used up
        if (tries == 2 && kept != null) delete made[key];   // disposed
        var fresh:BitmapData = new BitmapData(told.width, told.height, false, 0);
        made[key] = fresh;
        return fetch(fresh, userId, videoKind) && fits(fresh) ? fresh : null;
    }

    // Into the bitmap given, else into the helper's own (unless the frame
    // is known to be empty); the one drawn into, or null with what the
    // extension told in `told` (width -1 when no frame was delivered).
    private function drawIntoEither(into:BitmapData, kept:BitmapData, userId:String, videoKind:int):BitmapData {
        told.width = -1;
        if (into != null && fetch(into, userId, videoKind) && fits(into)) return into;
        if (kept == null || kept === into || told.width == 0 || told.height == 0) return null;
        return fetch(kept, userId, videoKind) && fits(kept) ? kept : null;
    }

    /** @private Lets go of the bitmaps kept for this user (every user when null). */
    internal function forget(userId:String = null):void {
        if (userId == null) {
            made = {};
            return;
        }
        for (var kind:int = 0; kind <= 2; kind++) delete made[kind + ":" + userId];
    }

    /**
     * Fetches the oldest kept frame as bytes B, G, R, A, rows top to bottom.
     * @return true when a frame was delivered into <code>into</code>.
     * @throws flash.errors.IllegalOperationError after <code>Mirelta.dispose()</code>.
     */
    public function fetchBytes(userId:String, videoKind:int, into:ByteArray):Boolean {
        if (owner.disposed) throw new IllegalOperationError(Mirelta.DISPOSED);
        return fetch(into, userId, videoKind) && into.length == told.width * told.height * 4;
    }

    /**
     * Puts the oldest kept frame into a Stage3D texture, for Starling and the
     * like: a <code>Context3DTextureFormat.BGRA</code> texture of
     * <code>width</code> x <code>height</code>, whose byte order is the
     * frames'. A frame of another size is used up and not uploaded;
     * <code>drawnWidth</code> and <code>drawnHeight</code> say its size.
     * @return true when a frame was uploaded.
     * @throws flash.errors.IllegalOperationError after <code>Mirelta.dispose()</code>.
     */
    public function upload(userId:String, videoKind:int, texture:RectangleTexture, width:int, height:int):Boolean {
        if (bytes == null) bytes = new ByteArray();
        if (!fetchBytes(userId, videoKind, bytes)) return false;
        if (told.width != width || told.height != height || width <= 0 || height <= 0) return false;
        texture.uploadFromByteArray(bytes, 0);
        return true;
    }

    private function fits(bitmap:BitmapData):Boolean {
        return told.width == bitmap.width && told.height == bitmap.height;
    }

    // One getVideoData; true when the extension told a frame's size (for a
    // bitmap also when it did not fit: then nothing was drawn).
    private function fetch(target:Object, userId:String, videoKind:int):Boolean {
        told.width = -1;
        told.height = -1;
        told.extra = 0;
        owner.getVideoData(target, userId, videoKind, told);
        if (!(told.width is Number) || !(told.height is Number) || told.width < 0 || told.height < 0) return false;
        _drawnWidth = told.width;
        _drawnHeight = told.height;
        _drawnExtra = told.extra is Number ? told.extra : 0;
        return true;
    }
}
}
