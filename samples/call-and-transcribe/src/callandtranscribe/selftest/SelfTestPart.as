package callandtranscribe.selftest {
/** A part of the self-test, driven frame by frame. */
public interface SelfTestPart {
    /** Starts it; checks that fail at once end it. */
    function begin():void;
    /** Does what is due at `now` (milliseconds); true once it is over. */
    function tick(now:Number):Boolean;
    /** Its closing checks; `timedOut` when it did not end by its deadline. */
    function end(timedOut:Boolean):void;
    /** How long it may take, in milliseconds. */
    function get deadlineMs():Number;
}
}
