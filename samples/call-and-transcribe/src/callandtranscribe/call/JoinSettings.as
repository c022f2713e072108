package callandtranscribe.call {
import mirelta.Mirelta;

/**
 * What a join needs: who you are, the channel, and the credentials your own
 * token service issued for them. The token is a secret: it goes to the
 * engine and nowhere else (not into the log, not into a file).
 */
public class JoinSettings {
    public var userId:String;
    public var channel:String;
    public var appId:String;
    public var nonce:String;
    public var token:String;
    /** When the token was issued, in seconds, as the token service gave it. */
    public var timestamp:int;
    /** The service's addresses, comma-separated. */
    public var gslb:String;

    /** Why these settings cannot be used, or null when they can. */
    public function problem():String {
        if (userId == "") return "a user id is needed";
        if (channel == "") return "a channel is needed";
        return null;
    }

    /**
     * Asks the engine to join; the outcome arrives as
     * <code>CallEvent.JOIN_CHANNEL_RESULT</code>. The five texts go in the
     * order of the engine's join record: channel, app id, user id, nonce,
     * token; then the timestamp and the addresses.
     */
    public function joinWith(rtc:Mirelta):Boolean {
        return rtc.joinChannel(userId, channel, appId, userId, nonce, token, timestamp, gslb);
    }
}
}
