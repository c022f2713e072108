package {
import bridge.Bridge;

/**
 * Tests made of steps. Between two steps the runner settles: the next step
 * sees every status event the earlier ones raised, delivered. A step during
 * which a runtime rule was broken, or a listener threw, fails with it. A
 * step may return a Function: the runner then waits, settling turn after
 * turn, until it answers true (failing after ten seconds). A step may
 * return an Array of steps, made from what it found: they run next.
 */
public class Run {
    private static var tests:Array = [];
    private static const PATIENCE_MS:int = 10000;

    public static function test(name:String, steps:Array):void { tests.push({name: name, steps: steps}); }

    /** Runs every test added, in order, then ends the run as `finishName`. */
    public static function start(finishName:String):void {
        Bridge.clearViolations();
        runTest(0, function ():void { Check.finish(finishName); });
    }

    private static function runTest(index:int, done:Function):void {
        if (index >= tests.length) {
            tests = [];
            done();
            return;
        }
        Check.section(tests[index].name);
        runStep(tests[index].steps, 0, function ():void {
            if (Bridge.capturing) {
                Bridge.capturedOutput();
                Check.fail("the test left standard output captured");
            }
            runTest(index + 1, done);
        });
    }

    private static function runStep(steps:Array, index:int, done:Function):void {
        if (index >= steps.length) {
            done();
            return;
        }
        var waitFor:* = null;
        try {
            waitFor = steps[index]();
        } catch (e:Error) {
            Check.fail("step " + (index + 1) + " threw " + e + "\n" + e["stack"]);
        }
        if (waitFor is Array) steps = steps.slice(0, index + 1).concat(waitFor, steps.slice(index + 1));
        var next:Function = function ():void {
            report(index);
            runStep(steps, index + 1, done);
        };
        if (waitFor is Function) until(waitFor, new Date().getTime() + PATIENCE_MS, index, next);
        else Bridge.settle(next);
    }

    private static function until(condition:Function, deadline:Number, index:int, next:Function):void {
        Bridge.settle(function ():void {
            var met:Boolean = false;
            try {
                met = condition();
            } catch (e:Error) {
                Check.fail("step " + (index + 1) + ": its condition threw " + e);
                met = true;
            }
            if (met) {
                next();
            } else if (new Date().getTime() > deadline) {
                Check.fail("step " + (index + 1) + ": waited " + PATIENCE_MS + " ms in vain");
                next();
            } else {
                setTimeout(function ():void { until(condition, deadline, index, next); }, 2);
            }
        });
    }

    private static function report(index:int):void {
        for each (var rule:String in Bridge.violations()) Check.fail("step " + (index + 1) + " broke a runtime rule: " + rule);
        Bridge.clearViolations();
        for each (var thrown:String in Bridge.uncaught) Check.fail("step " + (index + 1) + ": " + thrown);
        Bridge.uncaught = [];
    }
}
}
