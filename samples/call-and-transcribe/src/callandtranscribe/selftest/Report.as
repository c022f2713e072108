package callandtranscribe.selftest {
/**
 * The self-test's findings: each check with pass or fail and what it saw,
 * and figures that are not checks. Written out as plain text.
 */
public class Report {
    private var lines:Array = [];
    private var failures:int = 0;
    private var checks:int = 0;

    /** Records a check; returns whether it passed. */
    public function check(name:String, passed:Boolean, saw:String):Boolean {
        checks++;
        if (!passed) failures++;
        lines.push((passed ? "PASS " : "FAIL ") + name + ": " + saw);
        return passed;
    }

    /** A figure or remark, not a check. */
    public function note(text:String):void {
        lines.push("     " + text);
    }

    public function section(title:String):void {
        lines.push("== " + title);
    }

    /** Every check passed, and there was at least one. */
    public function get passed():Boolean { return checks > 0 && failures == 0; }

    public function get failed():int { return failures; }

    public function get checked():int { return checks; }

    public function verdict():String {
        return passed ? "passed: all " + checks + " checks" : "FAILED: " + failures + " of " + checks + " checks";
    }

    public function text(header:Array):String {
        return header.concat(lines, ["", "self-test " + verdict()]).join("\n") + "\n";
    }
}
}
