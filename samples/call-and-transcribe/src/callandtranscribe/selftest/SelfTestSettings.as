package callandtranscribe.selftest {
/**
 * What the self-test expects of the simulated call, from the words after
 * "selftest" on the command line: users=N size=WxH fps=N seconds=S, each
 * the value given to the simulator (the ALIRTC_SIM_* variables), and
 * soak=MINUTES for a long run that leaves the call itself. Defaults are the
 * simulator's own.
 */
public class SelfTestSettings {
    public static const WORD:String = "selftest";

    public var users:int = 3;
    public var width:int = 640;
    public var height:int = 360;
    public var fps:int = 15;
    /** The call's length; 0 when the simulator runs until the leave. */
    public var seconds:Number = 60;
    /** Minutes of a soak; 0 for the self-test. */
    public var soakMinutes:Number = 0;
    /** Words that did not read, for the report. */
    public var unread:Array = [];

    /** Settings when the arguments ask for the self-test, else null. */
    public static function fromArguments(args:Array):SelfTestSettings {
        if (args == null || args.length == 0 || args[0] != WORD) return null;
        var settings:SelfTestSettings = new SelfTestSettings();
        for (var i:int = 1; i < args.length; i++) settings.read(String(args[i]));
        return settings;
    }

    public function get soak():Boolean { return soakMinutes > 0; }

    public function describe():String {
        return "users=" + users + " size=" + width + "x" + height + " fps=" + fps + " seconds=" + seconds +
            (soak ? " soak=" + soakMinutes : "");
    }

    private function read(word:String):void {
        var at:int = word.indexOf("=");
        var name:String = at < 0 ? word : word.substr(0, at);
        var value:String = at < 0 ? "" : word.substr(at + 1);
        var n:Number = /^[0-9]+(\.[0-9]+)?$/.test(value) ? Number(value) : NaN;
        var size:Object = /^([0-9]+)x([0-9]+)$/.exec(value);
        if (name == "users" && n == int(n)) users = n;
        else if (name == "fps" && n == int(n) && n > 0) fps = n;
        else if (name == "seconds" && !isNaN(n)) seconds = n;
        else if (name == "soak" && n > 0) soakMinutes = n;
        else if (name == "size" && size != null) {
            width = int(size[1]);
            height = int(size[2]);
        } else unread.push(word);
    }
}
}
