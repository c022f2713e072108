package bridge {
import flash.display.BitmapData;
import flash.events.StatusEvent;
import flash.external.ExtensionContext;
import flash.utils.ByteArray;

/**
 * The runtime's side of the tests: the addon (NATIVE_BIN/ane_bridge.node)
 * that loads the built extensions, delivers their status events on later
 * turns and counts the runtime's rules they break.
 */
public class Bridge {
    use namespace bridge_internal;

    private static var loaded:Object;
    private static var contexts:Object = {};
    private static var hooks:Object;
    private static var absent:Object = {};
    private static var recording:Array;
    /** Whether standard output is being captured. */
    public static var capturing:Boolean = false;
    /** Errors thrown by listeners of delivered events, as text; the runner fails on them. */
    public static var uncaught:Array = [];
    /** Events of the pure ActionScript native sides still on their way. */
    public static var fakePending:int = 0;

    bridge_internal static function get addon():Object {
        if (loaded == null) load();
        return loaded;
    }

    private static function load():void {
        var path:Object = require("path");
        var dir:String = path.resolve(process["env"]["NATIVE_BIN"] || "build/native-release/bin");
        loaded = require(path.join(dir, "ane_bridge.node"));
        for each (var id:String in ["Mirelta", "Quillora", "Rulebreaker"]) {
            loaded.addExtension(id, path.join(dir, id + ".so"), id + "ExtInitializer", id + "ExtFinalizer");
        }
        hooks = {
            "is": function (v:*):Boolean { return v is ByteArray; },
            "bytes": function (v:ByteArray):Uint8Array { return v.bytes(); },
            "set": function (v:ByteArray, bytes:Uint8Array):void { v.adopt(bytes); },
            "make": function (bytes:Uint8Array):ByteArray { var b:ByteArray = new ByteArray(); b.adopt(bytes); return b; },
            "bitmap": function (v:*):Object { return v is BitmapData ? BitmapData(v).storage() : null; }
        };
        loaded.onStatus(deliver);
    }

    private static function deliver(number:int, code:String, level:String):void {
        var context:ExtensionContext = contexts[number];
        if (context == null) return;
        try {
            context.dispatchEvent(new StatusEvent(StatusEvent.STATUS, false, false, code, level));
        } catch (e:Error) {
            uncaught.push("a listener of " + code + " " + JSON.stringify(level) + " threw " + e + "\n" + e["stack"]);
        }
    }

    /** The context number for `context`, or null when the extension is unknown. */
    bridge_internal static function createContext(extensionID:String, contextType:String, context:ExtensionContext):* {
        if (absent.hasOwnProperty(extensionID)) return null;
        var number:* = addon.createContext(extensionID, contextType);
        if (number != null) contexts[number] = context;
        return number;
    }

    bridge_internal static function call(context:ExtensionContext, number:int, name:String, args:Array):Object {
        if (recording != null) recording.push({name: name, args: args, context: context});
        try {
            return addon.call(number, name, args, hooks);
        } catch (e:*) {
            if (e.code == "ENOFUNC") throw new ArgumentError("Error #3500: The extension context does not have a method with the name " + name + ".");
            throw e;
        }
        return null;
    }

    bridge_internal static function dispose(context:ExtensionContext, number:int):void {
        if (recording != null) recording.push({name: "ExtensionContext.dispose", args: [], context: context});
        addon.dispose(number);
        delete contexts[number];
    }

    /**
     * From now on, every call through the bridge's contexts is recorded in
     * the Array answered, as the library made it: {name, args, context}, and
     * {name: "ExtensionContext.dispose"} for a dispose.
     */
    public static function record():Array {
        recording = [];
        return recording;
    }
    public static function stopRecording():void { recording = null; }

    /** The names in the extension's function table, from a context made and given back at once. */
    public static function functionTable(extensionID:String):Array {
        var number:* = addon.createContext(extensionID, "");
        if (number == null) return null;
        var names:Array = loaded.functions(number);
        loaded.dispose(number);
        return names;
    }

    /** As if the application named no extension `extensionID` (or again named it). */
    public static function setAbsent(extensionID:String, isAbsent:Boolean):void {
        if (isAbsent) absent[extensionID] = true; else delete absent[extensionID];
    }

    /** The runtime's kind of each value as a call would pass it ("int", "uint", "Number", ...). */
    public static function kinds(values:Array):Array {
        addon;
        return loaded.kinds(values, hooks);
    }

    /**
     * Calls `then` at a later turn, once the engine SDK's threads are idle and
     * every status event raised so far (the fakes' too) has been delivered,
     * including those raised by the listeners of delivered ones.
     */
    public static function settle(then:Function):void {
        var target:Number = addon.quiesce();
        var poll:Function = function ():void {
            if (loaded.delivered() < target || fakePending > 0) {
                setTimeout(poll, 0);
                return;
            }
            var now:Number = loaded.quiesce();
            if (now > target) {
                target = now;
                setTimeout(poll, 0);
                return;
            }
            then();
        };
        setTimeout(poll, 0);
    }

    /**
     * What the runtime and the bridge hold now: {objects, acquired, lent,
     * runtimeContexts, keptEvents, contextsMade, contextsLive, eventsOnTheirWay}.
     */
    public static function holds():Object { return addon.holds(); }
    /** The allocator's figures for the process: {inUse, heap, mapped, free}, in bytes. */
    public static function heap():Object { return addon.heap(); }

    /** The runtime's broken rules so far, one line each. */
    public static function violations():Array { return addon.violations(); }
    public static function clearViolations():void { addon.clearViolations(); }

    /** Starts capturing standard output (the extensions' diagnostics; node's own output too). */
    public static function captureOutput():void {
        addon.captureStdout();
        capturing = true;
    }
    /** Stops capturing; one character per byte written (char code = byte). */
    public static function capturedOutput():String {
        capturing = false;
        var bytes:Uint8Array = addon.stopCapture();
        return require("buffer").Buffer.from(bytes).toString("latin1");
    }

    /** A ByteArray holding `bytes`. */
    public static function byteArray(bytes:Uint8Array):ByteArray {
        var b:ByteArray = new ByteArray();
        b.adopt(bytes);
        return b;
    }
}
}
