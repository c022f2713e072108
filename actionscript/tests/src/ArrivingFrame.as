package {
import bridge.bridge_internal;
import fakes.NativeSide;
import flash.display.BitmapData;

/**
 * A native side that keeps one frame of `width` x `height` at a time, as
 * the extension does, and lets the engine's thread store it at a chosen
 * moment: right after the fetch numbered `arrivesAfter` (from 1), so that
 * this fetch finds nothing and the next one finds the frame.
 */
public class ArrivingFrame extends NativeSide {
    use namespace bridge_internal;

    public var width:int;
    public var height:int;
    public var arrivesAfter:int = -1;
    /** getVideoData calls so far. */
    public var fetches:int = 0;
    private var kept:Boolean = false;

    public function ArrivingFrame(width:int, height:int) {
        this.width = width;
        this.height = height;
    }

    /** Stores the frame now. */
    public function store():void { kept = true; }

    override protected function answer(name:String, args:Array):Object {
        if (name != "getVideoData") return super.answer(name, args);
        fetches++;
        var there:Boolean = kept;
        if (fetches == arrivesAfter) kept = true;
        var target:BitmapData = args[0] as BitmapData;
        // A disposed bitmap draws nothing and leaves the frame kept.
        if (!there || target == null || target.storage().disposed) return null;
        var size:Object = args[3];
        size.width = width;
        size.height = height;
        size.extra = 0;
        if (target.width == width && target.height == height) kept = false;
        return null;
    }
}
}
