package {
import bridge.Bridge;

/**
 * Runs a body with standard output captured (the extensions print their
 * diagnostics whatever the switch) and answers what was printed. Nothing may
 * be checked inside: a failure's line would be captured too.
 */
public class Quiet {
    public static function run(body:Function):String {
        Bridge.captureOutput();
        try {
            body();
        } finally {
            var printed:String = Bridge.capturedOutput();
        }
        return printed;
    }

    /** How often `text` holds `part`. */
    public static function count(text:String, part:String):int {
        return text.split(part).length - 1;
    }
}
}
