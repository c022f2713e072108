package PACKAGE {
import flash.external.ExtensionContext;

/**
 * @private
 * The context an extension's instances share in this process. Mirelta's
 * native side serves one context: a context made beside it takes the
 * engine's events away from it, and giving one back prints the finalizer's
 * line. So every instance shares this one, the availability check keeps
 * the one it made for the next instance, and the context is given back only
 * when the last instance that holds it lets go. (Quillora's library takes a
 * shared context out of the sharing, with retire, while a transcription's
 * events are still on their way on it.)
 *
 * This file is copied into each extension's package by the build.
 */
internal final class SharedContext {
    private static var contexts:Object = {};
    private static var holders:Object = {};

    /** Whether the runtime has or makes a context for the extension. */
    public static function available(extensionID:String):Boolean {
        return existing(extensionID) != null;
    }

    /** The context, now held once more; null when the runtime makes none. */
    public static function hold(extensionID:String):ExtensionContext {
        var context:ExtensionContext = existing(extensionID);
        if (context != null) holders[key(extensionID)]++;
        return context;
    }

    /** How many hold the context. */
    public static function holderCount(extensionID:String):int {
        var k:String = key(extensionID);
        return holders.hasOwnProperty(k) ? holders[k] : 0;
    }

    /** Lets go of the context; the last to let go gives it back to the runtime. */
    public static function release(extensionID:String):void {
        var k:String = key(extensionID);
        if (!holders.hasOwnProperty(k) || --holders[k] > 0) return;
        var context:ExtensionContext = contexts[k];
        delete contexts[k];
        delete holders[k];
        if (context != null) context.dispose();
    }

    /** The context the holders share now (made when none is); null when the runtime makes none. */
    public static function current(extensionID:String):ExtensionContext {
        return existing(extensionID);
    }

    /** Whether the holders share this context now. */
    public static function shares(extensionID:String, context:ExtensionContext):Boolean {
        return context != null && contexts[key(extensionID)] === context;
    }

    /**
     * Takes the shared context out of the sharing, for the caller to give
     * back; the holders share a new one from now on. Null, and the context
     * stays shared, when the runtime makes no other.
     */
    public static function retire(extensionID:String):ExtensionContext {
        var k:String = key(extensionID);
        var context:ExtensionContext = contexts[k];
        if (context == null) return null;
        delete contexts[k];
        if (existing(extensionID) != null) return context;
        contexts[k] = context;
        return null;
    }

    private static function existing(extensionID:String):ExtensionContext {
        var k:String = key(extensionID);
        if (contexts.hasOwnProperty(k)) return contexts[k];
        var context:ExtensionContext = null;
        try {
            context = ExtensionContext.createExtensionContext(extensionID, "");
        } catch (e:Error) {}
        if (context == null) return null;
        contexts[k] = context;
        if (!holders.hasOwnProperty(k)) holders[k] = 0;
        return context;
    }

    private static function key(extensionID:String):String { return "x:" + extensionID; }
}
}
