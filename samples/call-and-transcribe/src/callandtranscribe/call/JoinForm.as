package callandtranscribe.call {
import flash.display.Sprite;
import callandtranscribe.ui.InputField;

/** The fields of a join: user id and channel, then the credentials. */
public class JoinForm extends Sprite {
    private static const ROW:Number = 42;

    private var userId:InputField;
    private var channel:InputField;
    private var appId:InputField;
    private var nonce:InputField;
    private var token:InputField;
    private var timestamp:InputField;
    private var gslb:InputField;

    public function JoinForm() {
        userId = place(new InputField("User id", 150, "air-user"), 0, 0);
        channel = place(new InputField("Channel", 150, "sample-channel"), 160, 0);
        gslb = place(new InputField("Service addresses (comma-separated)", 250, ""), 320, 0);
        appId = place(new InputField("App id", 150), 0, ROW);
        nonce = place(new InputField("Nonce", 150), 160, ROW);
        token = place(new InputField("Token", 150, "", true), 320, ROW);
        timestamp = place(new InputField("Timestamp (s)", 90, "0"), 480, ROW);
    }

    /** What the fields hold now. */
    public function get settings():JoinSettings {
        var s:JoinSettings = new JoinSettings();
        s.userId = userId.text;
        s.channel = channel.text;
        s.appId = appId.text;
        s.nonce = nonce.text;
        s.token = token.text;
        s.timestamp = /^[0-9]{1,10}$/.test(timestamp.text) ? int(Math.min(Number(timestamp.text), int.MAX_VALUE)) : 0;
        s.gslb = gslb.text;
        return s;
    }

    /** Fields are locked while in a call. */
    public function set editable(value:Boolean):void {
        for each (var field:InputField in [userId, channel, appId, nonce, token, timestamp, gslb]) field.editable = value;
    }

    private function place(field:InputField, x:Number, y:Number):InputField {
        field.x = x;
        field.y = y;
        addChild(field);
        return field;
    }
}
}
