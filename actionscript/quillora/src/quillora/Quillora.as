package quillora {
import flash.events.EventDispatcher;
import flash.events.StatusEvent;
import flash.external.ExtensionContext;
public class Quillora extends EventDispatcher {
    private var context:ExtensionContext;
    public function Quillora() {
        context = ExtensionContext.createExtensionContext("Quillora", "");
        context.addEventListener(StatusEvent.STATUS, onStatus);
    }
    private function onStatus(e:StatusEvent):void {}
    public function isInCall():Boolean { return Boolean(context.call("isInCall")); }
}
}
