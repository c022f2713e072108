package appfakes {
import flash.display.DisplayObject;
import flash.events.Event;

/**
 * What the runtime gives an application under node: its command line and
 * folders, the frames of its stage, and its exit. The frames come on later
 * turns, one per period of the stage's rate, as the runtime paces them.
 */
public class Application {
    /** The words after the application on the command line. */
    public static var commandLine:Array = [];
    public static var applicationDirectory:String = ".";
    public static var storageDirectory:String = ".";
    /** Errors thrown by frame listeners, as text. */
    public static var uncaught:Array = [];
    /** Called once with the exit code. */
    public static var onExit:Function;

    private static var frameRate:Number = 30;
    private static var targets:Array = [];
    private static var timer:*;
    private static var exited:Boolean;

    public static function setFrameRate(rate:Number):void {
        frameRate = rate > 0 ? rate : frameRate;
    }

    public static function getFrameRate():Number { return frameRate; }

    /** Every display object has the stage's frames, as the runtime's do. */
    public static function showFrames(target:DisplayObject):void {
        targets.push(target);
        if (timer == null && !exited) schedule();
    }

    public static function exit(code:int):void {
        if (exited) return;
        exited = true;
        if (timer != null) clearTimeout(timer);
        timer = null;
        if (onExit != null) onExit(code);
    }

    private static function schedule():void {
        timer = setTimeout(frame, 1000 / frameRate);
    }

    private static function frame():void {
        timer = null;
        for each (var target:DisplayObject in targets.concat()) {
            if (!target.hasEventListener(Event.ENTER_FRAME)) continue;
            try {
                target.dispatchEvent(new Event(Event.ENTER_FRAME));
            } catch (e:Error) {
                uncaught.push("a frame listener threw " + e + "\n" + e["stack"]);
            }
        }
        if (!exited) schedule();
    }
}
}
