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
 * runtime thread's time inside the extensions, and, every 2 s, the
 * process's memory. In a soak (soak=MINUTES) memory is judged as
 * printMemory says: what is alive must not climb after the warm-up, and
 * what the call and the transcription held must be given back.
 */
public class SelfTestOnBridge {
    private static const MEMORY_EVERY_MS:int = 2000;
    // Memory is judged after the first minute (a third of shorter runs).
    private static const WARM_UP_MS:Number = 60000;
    private static const LIVE_SLOPE:Number = 1048576;
    // What is alive is judged by its floor, the least of each run of this
    // many samples: frames and bitmaps on their way at the moment of a
    // sample lift single samples by megabytes and come back; a leak lifts
    // the floor.
    private static const FLOOR_OF:int = 4;
    private static const RESIDENT_SLOPE:Number = 1048576;
    // The resident figure swings by frame buffers: judged over 10 minutes or more.
    private static const RESIDENT_JUDGED_MS:Number = 600000;
    private static const LEFT_BEHIND:Number = 8 * 1048576;
    private static const SWEEP_MS:int = 500;

    private var clock:Object = require("perf_hooks").performance;
    private var addon:Object;
    private var began:Number;
    private var inCalls:Number = 0;
    private var perFunction:Object = {};
    private var memory:Array = [];
    private var atStart:Array;
    private var nextSnapshot:Number = 60000;
    private var atEnd:Array;
    private var holdsBefore:Object;
    private var holdsAfter:Object;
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
        // What the process holds before the application starts: a call and
        // a transcription, once over, leave no more than this behind.
        var self:SelfTestOnBridge = this;
        sampleMemory(function (sample:Array):void {
            self.atStart = sample;
            self.holdsBefore = self.holds(false);
            self.memory.push(sample);
            self.sampler = setInterval(function ():void { self.sampleMemory(); }, MEMORY_EVERY_MS);
            new CallAndTranscribe();
        });
    }

    // Counts of what the runtime, the bridge and (at the end) the SDK
    // stand-ins hold. Asking an SDK stand-in anything makes it record every
    // call and chunk from then on, for a test to read: not before the run.
    private function holds(sdks:Boolean):Object {
        var h:Object = addon.holds();
        h.speechRequests = sdks ? addon.nls.liveRequests() : 0;
        h.engine = sdks && addon.rtc.hasEngine() ? 1 : 0;
        return h;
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
    // figures are what the process keeps, not garbage not yet collected:
    // [ms since the start, resident, JavaScript heap used, array buffers,
    // the allocator's bytes in use, the allocator's free bytes it keeps,
    // the JavaScript heap's size].
    private function sampleMemory(then:Function = null):void {
        var gc:Function = require("vm").runInThisContext("globalThis.gc") as Function;
        if (gc != null) gc();
        var self:SelfTestOnBridge = this;
        var at:Number = Math.round(clock.now() - began);
        // SOAK_HEAP_SNAPSHOTS names a folder: a snapshot of the JavaScript
        // heap there each minute, for heap_counts.js to compare.
        var snapshots:String = process["env"]["SOAK_HEAP_SNAPSHOTS"];
        if (snapshots && then == null && at >= nextSnapshot) {
            require("v8").writeHeapSnapshot(require("path").join(snapshots, "minute-" + Math.round(at / 60000) + ".heapsnapshot"));
            nextSnapshot += 60000;
        }
        setTimeout(function ():void {
            var m:Object = process["memoryUsage"]();
            var heap:Object = self.addon.heap();
            var sample:Array = [at, m.rss, m.heapUsed, m.arrayBuffers, heap.inUse, heap.free, m.heapTotal];
            if (then != null) then(sample);
            else if (!self.done) self.memory.push(sample);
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
            self.holdsAfter = self.holds(true);
            self.sampleMemory(function (sample:Array):void {
                self.atEnd = sample;
                self.verdict(code, wall);
            });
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

    // A leak keeps what it took: what is alive (the JavaScript heap and the
    // allocator's bytes in use, after a full collection) climbs for as long
    // as the call runs, and stays above its start once the call and the
    // transcription are over, as do the counts of what the runtime, the
    // bridge and the SDKs hold. A heap that settles (the allocator keeping
    // freed frame buffers, the JavaScript heap growing to its working size)
    // shows only in the resident figure, and flattens after the warm-up.
    private function printMemory(problems:Array):void {
        var line:Array = [];
        for each (var m:Array in memory) line.push(seconds(m[0]) + " " + mb(m[1]) + " (" + mb(live(m)) + ")");
        console.log("memory (resident, and alive in parentheses, every " + MEMORY_EVERY_MS / 1000 + " s): " + line.join(", "));
        if (!soak || atStart == null || atEnd == null) return;
        console.log("memory by the minute, resident: " + byMinute(1).join(", "));
        console.log("memory by the minute, alive: " + byMinute(-1).join(", "));
        // Where the resident memory beyond what is alive sits.
        console.log("memory by the minute, kept free by the allocator: " + byMinute(5).join(", "));
        console.log("memory by the minute, the JavaScript heap's size: " + byMinute(6).join(", "));
        var end:Number = memory[memory.length - 1][0];
        // What is alive, after the first minute (a third of shorter runs);
        // the resident figure, which settles more slowly, over the last two
        // thirds of runs long enough to tell.
        var warmUp:Number = Math.min(WARM_UP_MS, end / 3);
        var judged:Array = samplesFrom(warmUp);
        var settled:Array = samplesFrom(end / 3);
        if (judged.length < 5) {
            console.log("memory: too few samples after the warm-up, not judged");
        } else {
            var alive:Array = fit(floors(judged), -1);
            var resident:Array = fit(settled, 1);
            console.log("memory's slope: alive (its floor) " + mbPerMinute(alive[0]) + " (± " + mbPerMinute(alive[1]) + ") after " +
                seconds(warmUp) + ", resident " + mbPerMinute(resident[0]) + " (± " + mbPerMinute(resident[1]) + ") after " +
                seconds(end / 3));
            // A climb the samples' own scatter could make is no climb.
            if (alive[0] * 60000 > LIVE_SLOPE && alive[0] > 3 * alive[1]) {
                problems.push("memory alive climbs by " + mbPerMinute(alive[0]) + " after the warm-up, more than " + mb(LIVE_SLOPE) + "/min");
            }
            if (end * 2 / 3 >= RESIDENT_JUDGED_MS && resident[0] * 60000 > RESIDENT_SLOPE && resident[0] > 3 * resident[1]) {
                problems.push("resident memory climbs by " + mbPerMinute(resident[0]) + " over the last two thirds, more than " +
                    mb(RESIDENT_SLOPE) + "/min");
            }
        }
        var left:Number = live(atEnd) - live(atStart);
        console.log("memory alive once the call and the transcription are over: " + mb(live(atEnd)) + ", " +
            mb(left) + " more than before they began (array buffers " + mb(atEnd[3] - atStart[3]) + ")");
        if (left > LEFT_BEHIND) problems.push("the call and the transcription left " + mb(left) + " alive behind, more than " + mb(LEFT_BEHIND));
        var counts:Array = [];
        for (var name:String in holdsAfter) {
            counts.push(name + " " + holdsBefore[name] + " -> " + holdsAfter[name]);
            // Every context the bridge made stays in its list, disposed.
            if (name != "contextsMade" && holdsAfter[name] != holdsBefore[name]) {
                problems.push("held once the call and the transcription are over: " + name + " " + holdsAfter[name] +
                    ", " + holdsBefore[name] + " before");
            }
        }
        console.log("held before the call and after it: " + counts.join(", "));
    }

    // The JavaScript heap used and the allocator's bytes in use.
    private static function live(m:Array):Number { return m[2] + m[4]; }

    // The mean of each minute's samples of one figure (-1: alive).
    private function byMinute(figure:int):Array {
        var minutes:Array = [];
        for each (var m:Array in memory) {
            var minute:int = Math.floor(m[0] / 60000);
            if (minutes[minute] == null) minutes[minute] = [];
            minutes[minute].push(figure < 0 ? live(m) : m[figure]);
        }
        var out:Array = [];
        for (var i:int = 0; i < minutes.length; i++) if (minutes[i] != null) out.push("minute " + (i + 1) + " " + mb(mean(minutes[i])));
        return out;
    }

    // The sample with the least alive of each run of FLOOR_OF samples (of
    // fewer in short runs, so that there are five runs at least).
    private static function floors(samples:Array):Array {
        var out:Array = [];
        var run:int = Math.max(1, Math.min(FLOOR_OF, Math.floor(samples.length / 5)));
        for (var i:int = 0; i < samples.length; i += run) {
            var least:Array = samples[i];
            for (var j:int = i + 1; j < Math.min(i + run, samples.length); j++) {
                if (live(samples[j]) < live(least)) least = samples[j];
            }
            out.push(least);
        }
        return out;
    }

    private function samplesFrom(ms:Number):Array {
        return memory.filter(function (m:Array, i:int, all:Array):Boolean { return m[0] >= ms; });
    }

    // Least squares of one figure (-1: alive) over time: [slope, its
    // standard error], in bytes per millisecond.
    private static function fit(samples:Array, figure:int):Array {
        var n:int = samples.length, mt:Number = 0, mv:Number = 0;
        var m:Array;
        for each (m in samples) {
            mt += m[0] / n;
            mv += (figure < 0 ? live(m) : m[figure]) / n;
        }
        var stt:Number = 0, stv:Number = 0;
        for each (m in samples) {
            stt += (m[0] - mt) * (m[0] - mt);
            stv += (m[0] - mt) * ((figure < 0 ? live(m) : m[figure]) - mv);
        }
        if (n < 3 || stt == 0) return [0, 0];
        var b:Number = stv / stt, residue:Number = 0;
        for each (m in samples) {
            var r:Number = (figure < 0 ? live(m) : m[figure]) - mv - b * (m[0] - mt);
            residue += r * r;
        }
        return [b, Math.sqrt(residue / (n - 2) / stt)];
    }

    private static function mbPerMinute(perMs:Number):String { return (perMs * 60000 / 1048576).toFixed(2) + " MB/min"; }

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
