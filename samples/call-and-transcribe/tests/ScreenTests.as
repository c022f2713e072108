package {
import bridge.Engine;
import bridge.Speech;
import callandtranscribe.call.CallScreen;
import callandtranscribe.call.VideoGrid;
import callandtranscribe.call.VideoTile;
import callandtranscribe.ui.Button;
import callandtranscribe.transcription.TranscriptionPanel;
import callandtranscribe.ui.EventLog;
import callandtranscribe.ui.InputField;
import flash.display.DisplayObject;
import flash.display.DisplayObjectContainer;
import flash.events.MouseEvent;
import flash.media.Microphone;
import flash.text.TextField;

/**
 * node index.js
 * The sample's screens on the built extensions, driven by their buttons:
 * the call screen shows a tile for each user and video kind the extension
 * keeps, and none for the kinds it announces but never keeps; the
 * transcription panel with a microphone at a rate the encoder does not take
 * says so and gives the request back.
 */
public class ScreenTests {
    public function ScreenTests() {
        tiles();
        microphoneRate();
        Run.start("Screens");
    }

    private static function button(root:DisplayObjectContainer, label:String):Button {
        var found:Array = find(root, function (d:DisplayObject):Boolean { return d is Button && Button(d).label == label; });
        return found.length == 1 ? found[0] : null;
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
                    button(screen, "Join").dispatchEvent(new MouseEvent(MouseEvent.CLICK));
                    for each (var kind:int in [0, 1, 2, 3, 5, -1]) {
                        Engine.deliver("onRemoteVideoSample", ["u1", kind, I420Frames.grey(4, 2, 40)], 1);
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

    private function microphoneRate():void {
        var panel:TranscriptionPanel;
        var log:EventLog;
        Run.test("Start with a microphone at 16 kHz: the panel says why, and no request is left held", [
            function ():void {
                Speech.reset();
                var mic:Microphone = new Microphone();
                mic.keptRate = 16;
                Microphone.machine = mic;
                Quiet.run(function ():void {
                    log = new EventLog(780, 224);
                    panel = new TranscriptionPanel(log, 384, 756);
                    // The app key and the token: the inputs of the panel's first two fields.
                    for each (var field:InputField in find(panel, function (d:DisplayObject):Boolean { return d is InputField; })) {
                        TextField(field.getChildAt(1)).text = "typed";
                    }
                    button(panel, "Start").dispatchEvent(new MouseEvent(MouseEvent.CLICK));
                });
                Check.same(Speech.liveRequests(), 0, "requests held after the click");
                Check.isTrue(button(panel, "Start") != null, "the button still offers Start");
                var said:Array = find(log, function (d:DisplayObject):Boolean {
                    return d is TextField && TextField(d).text.indexOf("16 kHz, which the encoder does not take") >= 0;
                });
                Check.same(said.length, 1, "the log says why");
                Microphone.machine = null;
                Quiet.run(function ():void { panel.dispose(); });
            }
        ]);
    }
}
}
