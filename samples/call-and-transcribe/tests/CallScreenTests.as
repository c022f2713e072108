package {
import bridge.Engine;
import callandtranscribe.call.CallScreen;
import callandtranscribe.call.VideoGrid;
import callandtranscribe.call.VideoTile;
import callandtranscribe.ui.Button;
import callandtranscribe.ui.EventLog;
import flash.display.DisplayObject;
import flash.display.DisplayObjectContainer;
import flash.events.MouseEvent;

/**
 * node index.js
 * The sample's call screen on the built extension: joined with its Join
 * button, it shows a tile for each user and video kind the extension keeps,
 * and none for the kinds it announces but never keeps.
 */
public class CallScreenTests {
    public function CallScreenTests() {
        tiles();
        Run.start("Call screen");
    }

    // Every object below `root` that `match` accepts.
    private static function find(root:DisplayObjectContainer, match:Function, into:Array = null):Array {
        if (into == null) into = [];
        for (var i:int = 0; i < root.numChildren; i++) {
            var child:DisplayObject = root.getChildAt(i);
            if (match(child)) into.push(child);
            if (child is DisplayObjectContainer) find(DisplayObjectContainer(child), match, into);
        }
        return into;
    }

    private function tiles():void {
        var screen:CallScreen;
        Run.test("a video tile per user and kind kept, none for other kinds", [
            function ():void {
                Engine.reset();
                Quiet.run(function ():void {
                    screen = new CallScreen(new EventLog(780, 224));
                    var join:Array = find(screen, function (d:DisplayObject):Boolean { return d is Button && Button(d).label == "Join"; });
                    if (join.length == 1) join[0].dispatchEvent(new MouseEvent(MouseEvent.CLICK));
                    for each (var kind:int in [0, 1, 2, 3, 5, -1]) {
                        Engine.deliver("onRemoteVideoFrame", ["u1", kind, I420Frames.grey(4, 2, 40)], 1);
                    }
                    Engine.waitIdle();
                });
            },
            function ():void {
                var grids:Array = find(screen, function (d:DisplayObject):Boolean { return d is VideoGrid; });
                Check.same(grids.length, 1, "the grid");
                if (grids.length == 1) {
                    var shown:Array = find(grids[0], function (d:DisplayObject):Boolean { return d is VideoTile; });
                    Check.same(shown.length, 3, "tiles for u1's kinds 0, 1, 2, 3, 5 and -1, of which 0, 1 and 2 are kept");
                }
                Quiet.run(function ():void { screen.dispose(); });
            }
        ]);
    }
}
}
