package {
import flash.external.ExtensionContext;

/**
 * node index.js
 * Must fail: its one step breaks a runtime rule (an FREObject handed back
 * after its call), and the runner fails the step that did.
 */
public class PlantedViolation {
    public function PlantedViolation() {
        Run.test("a step that breaks a runtime rule", [
            function ():void {
                var context:ExtensionContext = ExtensionContext.createExtensionContext("Rulebreaker", "");
                context.call("keep", 41);
                context.call("returnKept");
            }
        ]);
        Run.start("PlantedViolation");
    }
}
}
