package {
import flash.events.Event;
import flash.events.EventDispatcher;

/** Every event of the given types a target dispatches, in order, until stopped. */
public class Catcher {
    public var events:Array = [];
    private var target:EventDispatcher;
    private var types:Array;

    public function Catcher(target:EventDispatcher, types:Array) {
        this.target = target;
        this.types = types;
        for each (var type:String in types) target.addEventListener(type, keep);
    }

    private function keep(e:Event):void { events.push(e); }

    /** The events caught so far, forgotten. */
    public function take():Array {
        var taken:Array = events;
        events = [];
        return taken;
    }

    public function stop():void {
        for each (var type:String in types) target.removeEventListener(type, keep);
    }
}
}
