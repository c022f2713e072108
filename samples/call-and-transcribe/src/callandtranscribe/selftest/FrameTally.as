package callandtranscribe.selftest {
import flash.display.BitmapData;

/** What one user's camera gave: frames announced, drawn, and how they looked. */
public class FrameTally {
    public var userId:String;
    public var tint:int;
    public var announced:int = 0;
    public var drawn:int = 0;
    /** Frames drawn at another size than the call's. */
    public var wrongSize:int = 0;
    /** Frames whose known rows did not show the pattern. */
    public var wrongPicture:int = 0;
    /** Frames drawn again: the square stood where it stood in the frame before. */
    public var repeated:int = 0;
    private var lastSquare:int = -1;
    public var firstProblem:String = null;
    /** Kept for drawing into, at the frame's size. */
    public var bitmap:BitmapData;

    public function FrameTally(userId:String, tint:int) {
        this.userId = userId;
        this.tint = tint;
    }

    /** Checks a drawn frame against the size and the picture expected. */
    public function drew(frame:BitmapData, width:int, height:int):void {
        drawn++;
        bitmap = frame;
        if (frame.width != width || frame.height != height) {
            wrongSize++;
            problem("frame " + drawn + " drawn at " + frame.width + "x" + frame.height);
            return;
        }
        var mismatch:String = TestPattern.mismatch(frame, tint);
        if (mismatch != null) {
            wrongPicture++;
            problem("frame " + drawn + " " + mismatch);
        }
        // The square moves on with every frame sent.
        var square:int = TestPattern.squareLeft(frame);
        if (square >= 0 && square == lastSquare) {
            repeated++;
            problem("frame " + drawn + " is the frame drawn before it, its square at x " + square);
        }
        lastSquare = square;
    }

    private function problem(what:String):void {
        if (firstProblem == null) firstProblem = what;
    }
}
}
