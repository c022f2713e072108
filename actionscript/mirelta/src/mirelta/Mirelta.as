package mirelta {
import flash.events.EventDispatcher;
import flash.events.StatusEvent;
import flash.external.ExtensionContext;
public class Mirelta extends EventDispatcher {
    private var context:ExtensionContext;
    public function Mirelta() {
        context = ExtensionContext.createExtensionContext("Mirelta", "");
        context.addEventListener(StatusEvent.STATUS, onStatus);
    }
    private function onStatus(e:StatusEvent):void {}
    public function isInCall():Boolean { return Boolean(context.call("isInCall")); }
}
}
