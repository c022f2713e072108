package {
import appfakes.Application;
import bridge.Bridge;

/**
 * node index.js <application folder> <storage folder> selftest [settings...]
 * The sample application in its self-test mode under node: the built
 * extensions through the bridge, the simulator flavour of both SDKs
 * undriven, and fakes only for the display and application classes. Adds
 * what only this host can see: the rules of the runtime the extensions
 * broke, events raised but never delivered, listeners that threw, the
 * runtime thread's time inside the extensions, and, every 10 s, the
 * process's memory. In a soak (soak=MINUTES) the memory after the first
 * minute must stay within 5 %.
 */
public class SelfTestOnBridge {
    private static const MEMORY_EVERY_MS:int = 10000;
    private static const MEMORY_SPREAD:Number = 0.05;
    private static const SWEEP_MS:int = 500;

    private var clock:Object = require("perf_hooks").performance;
    private var addon:Object;
    private var began:Number;
    private var inCalls:Number = 0;
    private var perFunction:Object = {};
    private var memory:Array = [];
    private var sampler:*;
    private var soak:Boolean;
    private var done:Boolean;

    public function SelfTestOnBridge() {
        var argv:Array = process["argv"].slice(2);
        Application.applicationDirectory = argv[0];
        Application.storageDirectory = argv[1];
        Application.commandLine = argv.slice(2);
        soak = argv.slice(2).some(function (word:String, i:int, all:Array):Boolean { return word.indexOf("soak=") == 0; });
        Application.onExit = finish;
        timeCalls();
        began = clock.now();
        sampleMemory();
        sampler = setInterval(sampleMemory, MEMORY_EVERY_MS);
        new CallAndTranscribe();
    }

    // The same module object the bridge loads: every call of an extension
    // goes through this one property.
    private function timeCalls():void {
        var path:Object = require("path");
        var dir:String = path.resolve(process["env"]["NATIVE_BIN"] || "build/native-release/bin");
        addon = require(path.join(dir, "ane_bridge.node"));
        var original:Function = addon.call;
        var self:SelfTestOnBridge = this;
        addon.call = function (... args):* {
            var start:Number = self.clock.now();
            try {
                return original.apply(self.addon, args);
            } finally {
                var spent:Number = self.clock.now() - start;
                self.inCalls += spent;
                self.perFunction[args[1]] = (self.perFunction[args[1]] || 0) + spent;
            }
        };
    }

    // After a full collection where node offers one (--expose-gc), and a
    // moment for its sweeper to hand the freed buffers back, so that the
    // figure is what the process keeps, not garbage not yet collected.
    private function sampleMemory():void {
        var gc:Function = require("vm").runInThisContext("globalThis.gc") as Function;
        if (gc != null) gc();
        var self:SelfTestOnBridge = this;
        var at:Number = Math.round(clock.now() - began);
        setTimeout(function ():void {
            if (!self.done) self.memory.push([at, process["memoryUsage"]().rss]);
        }, SWEEP_MS);
    }

    private function finish(code:int):void {
        clearInterval(sampler);
        done = true;
        var wall:Number = clock.now() - began;
        var self:SelfTestOnBridge = this;
        // Events still on their way are delivered on later turns.
        var waited:int = 0;
        var settle:Function = function ():void {
            if (self.addon.raised() != self.addon.delivered() && waited++ < 100) {
                setTimeout(settle, 20);
                return;
            }
            self.verdict(code, wall);
        };
        settle();
    }

    private function verdict(code:int, wall:Number):void {
        var problems:Array = [];
        var violations:Array = Bridge.violations();
        var raised:Number = addon.raised();
        var delivered:Number = addon.delivered();
        console.log("bridge: " + raised + " events raised, " + delivered + " delivered or dropped for a disposed context");
        if (raised != delivered) problems.push((raised - delivered) + " events raised were never delivered");
        for each (var v:String in violations) problems.push("runtime rule broken: " + v);
        for each (var u:String in Bridge.uncaught.concat(Application.uncaught)) problems.push(u);
        var shares:Array = [];
        for (var name:String in perFunction) shares.push([name, perFunction[name]]);
        shares.sort(function (a:Array, b:Array):Number { return b[1] - a[1]; });
        console.log("runtime thread: " + percent(inCalls / wall) + " of " + seconds(wall) + " inside the extensions" +
            (shares.length ? "; " + shares.slice(0, 3).map(function (s:Array, i:int, all:Array):String {
                return s[0] + " " + percent(s[1] / wall);
            }).join(", ") : ""));
        printMemory(problems);
        for each (var p:String in problems) console.log("FAIL " + p);
        var failed:Boolean = code != 0 || problems.length > 0;
        console.log((soak ? "soak" : "self-test on the bridge") + (failed ? ": FAILED" : ": passed"));
        process["exit"](failed ? 1 : 0);
    }

    // By the minute: the mean of each minute's samples after the first
    // minute, each within 5 % of the second minute's, so that a leak shows
    // and the allocator's swings of a few frame buffers do not.
    private function printMemory(problems:Array):void {
        var line:Array = [];
        for each (var m:Array in memory) line.push(seconds(m[0]) + " " + mb(m[1]));
        console.log("memory (resident, every 10 s): " + line.join(", "));
        if (!soak) return;
        var minutes:Array = [];
        for each (m in memory) {
            var minute:int = Math.floor(m[0] / 60000);
            if (minute < 1) continue;
            if (minutes[minute - 1] == null) minutes[minute - 1] = [];
            minutes[minute - 1].push(m[1]);
        }
        if (minutes.length == 0 || minutes[0] == null) {
            console.log("memory after the first minute: no sample (a run of a minute or less), not judged");
            return;
        }
        var base:Number = mean(minutes[0]);
        var means:Array = [];
        var worst:Number = 0;
        for (var i:int = 0; i < minutes.length; i++) {
            if (minutes[i] == null) continue;
            var value:Number = mean(minutes[i]);
            means.push("minute " + (i + 2) + " " + mb(value));
            worst = Math.max(worst, Math.abs(value - base) / base);
        }
        console.log("memory after the first minute, by the minute: " + means.join(", ") + "; at most " +
            percent(worst) + " from the second minute's");
        if (worst > MEMORY_SPREAD) problems.push("memory after the first minute moved by " + percent(worst) + ", more than 5 %");
    }

    private static function mean(values:Array):Number {
        var sum:Number = 0;
        for each (var v:Number in values) sum += v;
        return sum / values.length;
    }

    private static function mb(bytes:Number):String { return (bytes / 1048576).toFixed(1) + " MB"; }

    private static function percent(x:Number):String { return (100 * x).toFixed(1) + " %"; }

    private static function seconds(ms:Number):String { return Math.round(ms / 1000) + " s"; }
}
}
