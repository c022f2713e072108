package PACKAGE {
import flash.external.ExtensionContext;

/**
 * @private
 * Whether the runtime makes a context for an extension here: one is made
 * and given back at once.
 *
 * This file is copied into each extension's package by the build.
 */
internal final class ContextProbe {
    public static function canCreate(extensionID:String):Boolean {
        try {
            var probe:ExtensionContext = ExtensionContext.createExtensionContext(extensionID, "");
            if (probe == null) return false;
            probe.dispose();
            return true;
        } catch (e:Error) {}
        return false;
    }
}
}
