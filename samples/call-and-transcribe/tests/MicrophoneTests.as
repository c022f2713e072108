package {
import callandtranscribe.transcription.MicrophoneStream;
import flash.events.SampleDataEvent;
import flash.media.Microphone;

/**
 * node index.js
 * The sample's microphone: a device that keeps a rate the encoder does not
 * take, or no device at all, is a reason given back, never an error thrown
 * out of the button's handler (which holds a transcription request then).
 */
public class MicrophoneTests {
    public function MicrophoneTests() {
        Check.section("a microphone at any rate starts or says why not");
        var rows:Array = [[0, "none", "no microphone to transcribe"], [22, "22", null], [44, "44", null],
            [16, "16", "the microphone runs at 16 kHz, which the encoder does not take"],
            [48, "48", "the microphone runs at 48 kHz, which the encoder does not take"]];
        for each (var row:Array in rows) {
            var mic:Microphone = row[1] == "none" ? null : new Microphone();
            if (mic != null && row[0] != 22) mic.keptRate = row[0];
            Microphone.machine = mic;
            var stream:MicrophoneStream = new MicrophoneStream();
            var what:String = "a microphone kept at " + row[1] + " kHz";
            var problem:* = undefined;
            try {
                problem = stream.start(16000, 100, function (chunk:Object):void {});
            } catch (e:Error) {
                Check.fail(what + ": start threw " + e);
            }
            Check.same(problem, row[2], what);
            if (mic != null) Check.same(mic.hasEventListener(SampleDataEvent.SAMPLE_DATA), row[2] == null, what + ": listening");
            stream.stop();
            if (mic != null) Check.same(mic.hasEventListener(SampleDataEvent.SAMPLE_DATA), false, what + ": listening after stop");
        }
        Microphone.machine = null;
        Check.finish("Microphone");
    }
}
}
