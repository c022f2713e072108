package {
import bridge.Bridge;
import bridge.Speech;
import flash.errors.IllegalOperationError;
import flash.utils.ByteArray;
import flash.utils.Endian;
import quillora.PcmEncoder;
import quillora.Quillora;
import quillora.TranscriptionEvent;

/**
 * node index.js <Quillora.as> <docs/actionscript-reference.md> <speech.wav>
 * The Quillora library on the built extension, its events delivered later as
 * the runtime delivers them: one context for every instance, a transcription
 * finished without losing its last events, task ids and texts read apart, the
 * reference's example, and the sample sound transcribed end to end.
 */
public class QuilloraLibraryTests {
    private static const TYPES:Array = [
        "TaskFailed", "TranscriptionStarted", "SentenceBegin", "TranscriptionResultChanged", "SentenceEnd",
        "TranscriptionCompleted", "Close", TranscriptionEvent.UNKNOWN_STATUS
    ];
    private static const FINALIZER:String = "QuilloraContextFinalizer";

    private var source:String;
    private var reference:String;
    private var wavPath:String;

    public function QuilloraLibraryTests() {
        source = Check.readText(Check.argument(0));
        reference = Check.readText(Check.argument(1));
        wavPath = Check.argument(2);
        // First: no context may exist yet.
        withoutTheExtension();
        oneContext();
        finishing();
        eventsOfEachTranscription();
        finishEnds();
        finishWithoutLastChunk();
        finishOnEachRoad();
        taskIdsAndTexts();
        referenceExample();
        eventMetadata();
        aTranscription();
        Run.start("Quillora library");
    }

    /** Every event `q` dispatches, as "code level", in order. */
    private static function record(q:Quillora, into:Array):void {
        for each (var type:String in TYPES) {
            q.addEventListener(type, function (e:TranscriptionEvent):void { into.push(e.code + (e.level == "" ? "" : " " + e.level)); });
        }
    }

    /** `type`: an event type's name, or a number as the SDK gives it. */
    private static function event(type:*, taskId:String = "", result:String = "", index:int = 0, time:int = 0,
            begin:int = 0, confidence:Number = 0):Object {
        return {type: type, taskId: taskId, result: result, sentenceIndex: index, sentenceTime: time,
            sentenceBeginTime: begin, confidence: confidence};
    }

    private static function chunkOf(bytes:int):ByteArray {
        var b:ByteArray = new ByteArray();
        for (var i:int = 0; i < bytes; i++) b.writeByte(0);
        return b;
    }

    private static function statuses():String {
        return Speech.chunks().map(function (c:Object, i:int, a:Array):String { return c.status + ":" + c.size; }).join(" ");
    }

    private function withoutTheExtension():void {
        Run.test("an application without the extension (the ActionScript-only platform): not available, no instance", [
            function ():void {
                Bridge.setAbsent("Quillora", true);
                Check.same(Quillora.available, false, "available");
                var e:Error = Check.throws(function ():void { new Quillora(); }, IllegalOperationError, "new Quillora()");
                if (e != null) Check.same(e.message, "Quillora: the native extension is not available on this platform", "its message");
                Bridge.setAbsent("Quillora", false);
                Check.same(Quillora.available, true, "available once the extension is there");
            }
        ]);
    }

    private function oneContext():void {
        var first:Quillora;
        var heard:Array = [];
        var printed:String;
        var requests:int;
        Run.test("one context: availability checks and a second instance leave the live one its request and its events", [
            function ():void {
                Speech.reset();
                printed = Quiet.run(function ():void {
                    first = new Quillora();
                    record(first, heard);
                    var answers:Array = [Quillora.available, Quillora.available];
                    first.createNlsTranscriberSyncRequest("k", "t", "pcm", 16000, true, true, false, "", "", 800);
                    var second:Quillora = new Quillora();
                    second.dispose();
                    requests = Speech.liveRequests();
                                        first.sendSyncAudio(chunkOf(3200), 3200, Quillora.FIRST_CHUNK, false);
                });
            },
            function ():void {
                Check.same(Quiet.count(printed, FINALIZER), 0, "context finalizers run by available and a second instance");
                Check.same(requests, 1, "requests left after the second instance's dispose");
                Check.same(heard.join(","), "TranscriptionStarted", "the first instance hears its events");
                printed = Quiet.run(function ():void { first.dispose(); });
                Check.same(Speech.liveRequests(), 0, "the last dispose gives the request back");
                Check.same(Quiet.count(printed, FINALIZER), 1, "and the one context");
            }
        ]);
    }

    private function finishing():void {
        var q:Quillora;
        var heard:Array = [];
        var printed:String;
        var last:Array = [event("SentenceEnd", "t1", "done", 1, 900, 100, 0.9)];
        Run.test("finish: the last chunk's sentence, completion and close arrive before the context goes", [
            function ():Function {
                Speech.reset();
                printed = Quiet.run(function ():void {
                    q = new Quillora();
                    record(q, heard);
                    q.createNlsTranscriberSyncRequest("k", "t", "pcm", 16000, true, true, false, "", "", 800);
                    q.sendSyncAudio(chunkOf(3200), 3200, Quillora.FIRST_CHUNK, false);
                    Speech.queueEvents(last);
                    q.sendSyncAudio(chunkOf(320), 320, Quillora.LAST_CHUNK, false);
                    q.finish();
                });
                Check.same(Quiet.count(printed, FINALIZER), 0, "the context stays while the events are on their way");
                Check.same(Speech.liveRequests(), 0, "the request is given back at once");
                Check.same(q.disposed, true, "finished is disposed");
                Check.throws(function ():void { q.isSupported(); }, IllegalOperationError, "a call after finish()");
                // While the events arrive: the context goes after them.
                Bridge.captureOutput();
                return function ():Boolean { printed = Bridge.capturedOutput(); return true; };
            },
            function ():void {
                // The completion ends it: the SDK's "Close" after it is not awaited.
                Check.same(heard.join(","), "TranscriptionStarted,SentenceEnd t1||1||900||done||100||0.9,TranscriptionCompleted",
                    "events after finish()");
                Check.same(Quiet.count(printed, FINALIZER), 1, "the context given back after the completion");
            },
            function ():void {
                // The context went after the completion: a new instance makes a new one.
                heard.length = 0;
                printed = Quiet.run(function ():void {
                    q = new Quillora();
                    record(q, heard);
                    q.createNlsTranscriberSyncRequest("k", "t", "pcm", 16000, true, true, false, "", "", 800);
                    q.sendSyncAudio(chunkOf(3200), 3200, Quillora.FIRST_CHUNK, false);
                    Speech.queueEvents(last);
                    q.sendSyncAudio(chunkOf(320), 320, Quillora.LAST_CHUNK, false);
                    // The request goes, the instance stays for the next transcription.
                    q.disposeTranscriberSyncRequest();
                });
            },
            function ():void {
                Check.same(heard.join(","), "TranscriptionStarted,SentenceEnd t1||1||900||done||100||0.9,TranscriptionCompleted,Close",
                    "events after disposeTranscriberSyncRequest(), the Close too");
                heard.length = 0;
                printed = Quiet.run(function ():void {
                    q.createNlsTranscriberSyncRequest("k", "t", "pcm", 16000, true, true, false, "", "", 800);
                    Speech.queueEvents([event("SentenceEnd", "t2", "cut", 1, 300, 0, 0.5)]);
                    q.sendSyncAudio(chunkOf(320), 320, Quillora.LAST_CHUNK, false);
                    q.finish();
                    // Stops the waiting: what is on its way is lost.
                    q.dispose();
                });
                Check.same(Quiet.count(printed, FINALIZER), 1, "dispose() during finish() gives the context back at once");
            },
            function ():void {
                Check.same(heard.join(","), "", "events after dispose()");
                printed = Quiet.run(function ():void {
                    q = new Quillora();
                    q.createNlsTranscriberSyncRequest("k", "t", "pcm", 16000, true, true, false, "", "", 800);
                    // No chunk sent: nothing to wait for.
                    q.finish();
                });
                Check.same(Quiet.count(printed, FINALIZER), 1, "finish() with no chunk sent");
                printed = Quiet.run(function ():void {
                    // Another instance comes and goes while one waits for its close.
                    q = new Quillora();
                    q.createNlsTranscriberSyncRequest("k", "t", "pcm", 16000, true, true, false, "", "", 800);
                    Speech.queueEvents([event("Close")]);
                    q.sendSyncAudio(chunkOf(320), 320, Quillora.LAST_CHUNK, false);
                    q.finish();
                    var other:Quillora = new Quillora();
                    other.createNlsTranscriberSyncRequest("k", "t", "pcm", 16000, true, true, false, "", "", 800);
                    other.dispose();
                });
                Check.same(Speech.liveRequests(), 0, "the other's request goes with it while one waits");
            }
        ]);
    }

    /** Captures standard output while the events raised so far arrive: a step's wait, then `out[0]`. */
    private static function printedWhileDelivered(out:Array):Function {
        Bridge.captureOutput();
        return function ():Boolean { out[0] = Bridge.capturedOutput(); return true; };
    }

    private static function request(q:Quillora):void {
        q.createNlsTranscriberSyncRequest("k", "t", "pcm", 16000, true, true, false, "", "", 800);
    }

    /** A transcription of `q` in one turn: a first chunk that starts it, a last one that ends it with sentence `taskId`. */
    private static function transcribe(q:Quillora, taskId:String):void {
        request(q);
                q.sendSyncAudio(chunkOf(320), 320, Quillora.FIRST_CHUNK, false);
        Speech.queueEvents([event("SentenceEnd", taskId, "said " + taskId, 1, 900, 100, 0.5)]);
        q.sendSyncAudio(chunkOf(320), 320, Quillora.LAST_CHUNK, false);
    }

    /** What a finished instance hears of transcribe(): up to the completion. */
    private static function heardOf(taskId:String):String {
        return "TranscriptionStarted,SentenceEnd " + taskId + "||1||900||said " + taskId + "||100||0.5,TranscriptionCompleted";
    }

    private function eventsOfEachTranscription():void {
        var heard:Array = [[], [], [], []];
        var out:Array = [];
        var late:Quillora;
        Run.test("each transcription's events reach the instance that made it, and only it", [
            function ():Function {
                Speech.reset();
                Quiet.run(function ():void {
                    // Three instances, each transcribing and finishing in one turn.
                    for (var i:int = 0; i < 3; i++) {
                        var q:Quillora = new Quillora();
                        record(q, heard[i]);
                        transcribe(q, "t" + i);
                        q.finish();
                    }
                    // One made after the others' finish(), before their events arrive.
                    late = new Quillora();
                    record(late, heard[3]);
                });
                return printedWhileDelivered(out);
            },
            function ():Function {
                for (var i:int = 0; i < 3; i++) Check.same(heard[i].join(","), heardOf("t" + i), "instance " + i + " of three");
                Check.same(heard[3].join(","), "", "an instance made after their finish()");
                Check.same(Speech.liveRequests(), 0, "requests left");
                // One per transcription made while the one before still had
                // events on their way; the last stays with the late instance.
                out[0] += Quiet.run(function ():void { late.dispose(); });
                Check.same(Quiet.count(out[0], FINALIZER), 3, "contexts given back once their events arrived");
                heard = [[]];
                Quiet.run(function ():void {
                    // One instance, two transcriptions, then finish().
                    var q:Quillora = new Quillora();
                    record(q, heard[0]);
                    transcribe(q, "first");
                    q.disposeTranscriberSyncRequest();
                    transcribe(q, "second");
                    q.finish();
                });
                return printedWhileDelivered(out);
            },
            function ():void {
                Check.same(heard[0].join(","), heardOf("first") + "," + heardOf("second"), "two transcriptions of one instance");
                Check.same(Quiet.count(out[0], FINALIZER), 2, "both contexts given back once the second's events arrived");
            }
        ]);
    }

    private function finishEnds():void {
        var first:Array = [], second:Array = [];
        var out:Array = [];
        var a:Quillora, b:Quillora;
        var requests:Array = [];
        Run.test("finish() ends on its last chunk's refusal or its TaskFailed, and holds no later instance's request", [
            function ():Function {
                Speech.reset();
                out[1] = Quiet.run(function ():void {
                    a = new Quillora();
                    record(a, first);
                    request(a);
                    // The service refuses the start: the last chunk is refused too.
                    Speech.setStartRefused(40000001);
                    a.sendSyncAudio(chunkOf(320), 320, Quillora.FIRST_CHUNK, false);
                    requests.push(a.sendSyncAudio(chunkOf(320), 320, Quillora.LAST_CHUNK, false));
                    a.finish();
                });
                return printedWhileDelivered(out);
            },
            function ():Function {
                Check.same(requests.join(","), "-1", "the refused last chunk's result");
                Check.same(first.join(","), "TaskFailed,TaskFailed", "the start's refusal and the last chunk's, both dispatched");
                Check.same(Quiet.count(out[1] + out[0], FINALIZER), 1, "the context given back after a refused last chunk");
                Check.same(Speech.liveRequests(), 0, "requests left");
                out[1] = Quiet.run(function ():void {
                    b = new Quillora();
                    record(b, second);
                    transcribe(b, "b");
                    b.dispose();
                    // The service fails the stop: its "TaskFailed" ends it, the "Close" after it is not awaited.
                    a = new Quillora();
                    first.length = 0;
                    record(a, first);
                    request(a);
                    a.sendSyncAudio(chunkOf(320), 320, Quillora.FIRST_CHUNK, false);
                    Speech.setEndFails(41040201);
                    a.sendSyncAudio(chunkOf(320), 320, Quillora.LAST_CHUNK, false);
                    a.finish();
                });
                return printedWhileDelivered(out);
            },
            function ():Function {
                Check.same(first.join(","), "TranscriptionStarted,TaskFailed", "the finished instance's events, up to its TaskFailed");
                Check.same(second.join(","), "", "the disposed second instance");
                // The second's at its dispose(), the finished one's after its TaskFailed.
                Check.same(Quiet.count(out[1] + out[0], FINALIZER), 2, "contexts given back");
                first.length = 0;
                second.length = 0;
                out[1] = Quiet.run(function ():void {
                    b = new Quillora();
                    record(b, second);
                                        request(b);
                    b.sendSyncAudio(chunkOf(320), 320, Quillora.FIRST_CHUNK, false);
                });
                return printedWhileDelivered(out);
            },
            function ():Function {
                Check.same(first.join(","), "", "the instance that finished after a TaskFailed hears no later transcription");
                Check.same(second.join(","), "TranscriptionStarted", "the later instance hears its own");
                requests.length = 0;
                out[1] = Quiet.run(function ():void {
                    b.dispose();
                    // A's last chunk is refused (no first chunk came); B transcribes
                    // and finishes in the same turn, then C comes and goes.
                    a = new Quillora();
                    first.length = 0;
                    record(a, first);
                    request(a);
                    a.sendSyncAudio(chunkOf(320), 320, Quillora.LAST_CHUNK, false);
                    a.finish();
                    b = new Quillora();
                    record(b, second);
                    transcribe(b, "b");
                    b.finish();
                    requests.push(Speech.liveRequests());
                    var c:Quillora = new Quillora();
                    request(c);
                    c.dispose();
                    requests.push(Speech.liveRequests());
                });
                return printedWhileDelivered(out);
            },
            function ():void {
                Check.same(requests.join(","), "0,0", "requests left by the finish() and dispose() of later instances while one waits");
                Check.same(second.join(","), "TranscriptionStarted," + heardOf("b"), "the second instance's events");
                Check.same(first.join(","), "TaskFailed", "the waiting instance hears its own refusal, none of theirs");
                // The second's events came after all of the first's: its wait
                // ended, and every context went (the third's with the last holder).
                Check.same(Quiet.count(out[1] + out[0], FINALIZER), 4, "contexts given back");
            }
        ]);
    }

    private function finishWithoutLastChunk():void {
        var heard:Array = [];
        var out:Array = [];
        Run.test("finish() without a last chunk: what earlier chunks raised in the same turn arrives, and the stream is ended", [
            function ():Function {
                Speech.reset();
                out[1] = Quiet.run(function ():void {
                    var q:Quillora = new Quillora();
                    record(q, heard);
                    request(q);
                    q.sendSyncAudio(chunkOf(320), 320, Quillora.FIRST_CHUNK, false);
                    Speech.queueEvents([event("SentenceEnd", "t1", "first", 1, 900, 100, 0.9)]);
                    q.sendSyncAudio(chunkOf(320), 320, Quillora.MIDDLE_CHUNK, false);
                    // Its own empty last chunk: refused, and the task ends.
                    q.finish();
                });
                return printedWhileDelivered(out);
            },
            function ():void {
                Check.same(heard.join(","), "TranscriptionStarted,SentenceEnd t1||1||900||first||100||0.9,TaskFailed,TranscriptionCompleted",
                    "events, up to the completion that follows the refusal of the empty last chunk");
                Check.same(statuses(), "0:320 1:320 2:0", "position:bytes of each chunk sent");
                Check.same(Quiet.count(out[1] + out[0], FINALIZER), 1, "the context given back after the completion");
                Check.same(Speech.liveRequests(), 0, "requests left");
            }
        ]);
    }

    /**
     * finish() on each road of the SDK, while another instance keeps the
     * context: every event the transcription raised reaches the finished
     * instance, up to its end, and then the wait is over (the context goes
     * with the other instance).
     */
    private function finishOnEachRoad():void {
        var sentence:String = "SentenceEnd t1||1||900||said||100||0.5";
        var said:Function = function ():void { Speech.queueEvents([event("SentenceEnd", "t1", "said", 1, 900, 100, 0.5)]); };
        var started:Function = function (q:Quillora):void {
            request(q);
            q.sendSyncAudio(chunkOf(320), 320, Quillora.FIRST_CHUNK, false);
            said();
            q.sendSyncAudio(chunkOf(320), 320, Quillora.MIDDLE_CHUNK, false);
        };
        var roads:Array = [
            ["the last chunk taken", function (q:Quillora, keeper:Quillora):void {
                started(q);
                q.sendSyncAudio(chunkOf(320), 320, Quillora.LAST_CHUNK, false);
            }, "TranscriptionStarted," + sentence + ",TranscriptionCompleted"],
            ["the last chunk taken, the SDK's Close late", function (q:Quillora, keeper:Quillora):void {
                Speech.setCloseLate(true);
                started(q);
                q.sendSyncAudio(chunkOf(320), 320, Quillora.LAST_CHUNK, false);
            }, "TranscriptionStarted," + sentence + ",TranscriptionCompleted"],
            ["the last chunk refused by the SDK after an empty chunk ended the task, a sentence raised in the same turn",
                function (q:Quillora, keeper:Quillora):void {
                request(q);
                q.sendSyncAudio(chunkOf(320), 320, Quillora.FIRST_CHUNK, false);
                q.sendSyncAudio(chunkOf(0), 0, Quillora.MIDDLE_CHUNK, false);
                said();
                q.sendSyncAudio(chunkOf(320), 320, Quillora.LAST_CHUNK, false);
            }, "TranscriptionStarted,TaskFailed,TranscriptionCompleted,Close," + sentence + ",TaskFailed"],
            ["an empty last chunk while the task runs", function (q:Quillora, keeper:Quillora):void {
                started(q);
                q.sendSyncAudio(chunkOf(0), 0, Quillora.LAST_CHUNK, false);
            }, "TranscriptionStarted," + sentence + ",TaskFailed,TranscriptionCompleted"],
            ["the service fails the task: the last chunk is refused with no TaskFailed of its own", function (q:Quillora, keeper:Quillora):void {
                started(q);
                Speech.failService(41010120);
                said();
                q.sendSyncAudio(chunkOf(320), 320, Quillora.LAST_CHUNK, false);
            }, "TranscriptionStarted," + sentence + "," + sentence + ",TaskFailed"],
            ["the service fails the stop: the Close after its TaskFailed is not dispatched", function (q:Quillora, keeper:Quillora):void {
                started(q);
                Speech.setEndFails(41040201);
                q.sendSyncAudio(chunkOf(320), 320, Quillora.LAST_CHUNK, false);
            }, "TranscriptionStarted," + sentence + ",TaskFailed"],
            ["a last chunk answered BAD_AUDIO: finish() ends the stream", function (q:Quillora, keeper:Quillora):void {
                started(q);
                Check.same(q.sendSyncAudio(chunkOf(320), 999, Quillora.LAST_CHUNK, false), Quillora.BAD_AUDIO, "the last chunk's answer");
            }, "TranscriptionStarted," + sentence + ",TaskFailed,TranscriptionCompleted"],
            ["a last chunk answered NO_REQUEST after the other instance's creation failed", function (q:Quillora, keeper:Quillora):void {
                started(q);
                Speech.setCreateFails(true);
                Check.same(keeper.createNlsTranscriberSyncRequest("k", "t", "pcm", 16000, true, true, false, "", "", 800), false, "the other's creation");
                Check.same(q.sendSyncAudio(chunkOf(320), 320, Quillora.LAST_CHUNK, false), Quillora.NO_REQUEST, "the last chunk's answer");
            }, "TranscriptionStarted," + sentence + ",TaskFailed,TranscriptionCompleted"],
            ["dispose() during the wait", function (q:Quillora, keeper:Quillora):void {
                started(q);
                q.sendSyncAudio(chunkOf(320), 320, Quillora.LAST_CHUNK, false);
                q.finish();
                q.dispose();
            }, ""]
        ];
        var steps:Array = [];
        for each (var road:Array in roads) steps = steps.concat(roadSteps(road[0], road[1], road[2]));
        Run.test("finish() on each road of the SDK, with another instance alive: every event up to the end, then the wait is over", steps);
    }

    private static function roadSteps(name:String, play:Function, expected:String):Array {
        var heard:Array = [];
        var out:Array = [];
        var keeper:Quillora;
        return [
            function ():Function {
                Speech.reset();
                out[1] = Quiet.run(function ():void {
                    keeper = new Quillora();
                    var q:Quillora = new Quillora();
                    record(q, heard);
                    play(q, keeper);
                    q.finish();
                });
                return printedWhileDelivered(out);
            },
            function ():Function {
                Check.same(heard.join(","), expected, name + ": the finished instance's events");
                Check.same(Quiet.count(out[1] + out[0], FINALIZER), 0, name + ": the context stays with the other instance");
                out[1] = Quiet.run(function ():void { keeper.dispose(); });
                return printedWhileDelivered(out);
            },
            function ():void {
                Check.same(Quiet.count(out[1] + out[0], FINALIZER), 1, name + ": the context goes with the other instance: no wait is left");
                Check.same(Speech.liveRequests() + " " + Speech.misuse(), "0 0", name + ": requests left, and misuse of the SDK");
            }
        ];
    }

    private function taskIdsAndTexts():void {
        var q:Quillora;
        var events:Array = [];
        Run.test("levels: the task id holds no separator, the recognised text may", [
            function ():void {
                Speech.reset();
                Quiet.run(function ():void {
                    q = new Quillora();
                    for each (var type:String in TYPES) {
                        if (type != TranscriptionEvent.TRANSCRIPTION_STARTED) q.addEventListener(type, function (e:TranscriptionEvent):void { events.push(e); });
                    }
                    q.createNlsTranscriberSyncRequest("k", "t", "pcm", 16000, true, true, false, "", "", 800);
                    Speech.queueEvents([
                        event("TranscriptionResultChanged", "t1", "7||8", 2, 960),
                        event("SentenceEnd", "t1", "a||1||2", 3, 1200, 420, 0.5),
                        event("SentenceBegin", "t|", "", 4, 1300),
                        event("TranscriptionResultChanged", "t2", "|x|", 5, 1400),
                        event("TranscriptionResultChanged", "t3", "", 6, 1500)
                    ]);
                    q.sendSyncAudio(chunkOf(320), 320, Quillora.FIRST_CHUNK, false);
                });
            },
            function ():void {
                var rows:Array = [
                    // No time for an intermediate result, as the published SDK reads it.
                    {taskId: "t1", sentenceIndex: 2, sentenceTime: -1, result: "7||8"},
                    {taskId: "t1", sentenceIndex: 3, sentenceTime: 1200, result: "a||1||2", sentenceBeginTime: 420, confidence: 0.5},
                    {taskId: "t|", sentenceIndex: 4, sentenceTime: 1300},
                    {taskId: "t2", sentenceIndex: 5, sentenceTime: -1, result: "|x|"},
                    {taskId: "t3", sentenceIndex: 6, sentenceTime: -1, result: ""}
                ];
                Check.same(events.length, rows.length, "events");
                for (var i:int = 0; i < Math.min(rows.length, events.length); i++) {
                    var e:TranscriptionEvent = events[i];
                    for (var field:String in rows[i]) Check.same(Object(e)[field], rows[i][field], e.code + " " + Check.show(e.level) + ": " + field);
                }
                Quiet.run(function ():void { q.dispose(); });
            }
        ]);
    }

    // The reference's example, step for step: one chunk held back, so that
    // the last one is marked even when the input ends on a chunk boundary.
    private static function likeTheExample(speech:Quillora, encoder:PcmEncoder, input:Array, pieces:int):void {
        var position:int = Quillora.FIRST_CHUNK;
        var held:ByteArray = null;
        var sendReady:Function = function ():void {
            for (var chunk:ByteArray = encoder.nextChunk(); chunk != null; chunk = encoder.nextChunk()) {
                if (held != null) {
                    speech.sendSyncAudio(held, held.length, position, false);
                    position = Quillora.MIDDLE_CHUNK;
                }
                held = chunk;
            }
        };
        for (var at:int = 0; at < input.length; at += pieces) {
            var samples:ByteArray = new ByteArray();
            for (var i:int = at; i < Math.min(input.length, at + pieces); i++) samples.writeFloat(input[i]);
            samples.position = 0;
            encoder.write(samples);
            sendReady();
        }
        encoder.finish();
        sendReady();
        if (held != null) speech.sendSyncAudio(held, held.length, position == Quillora.FIRST_CHUNK ? position : Quillora.LAST_CHUNK, false);
        speech.finish();
    }

    private function referenceExample():void {
        Run.test("the reference's example marks its last chunk, on a chunk boundary too", [
            function ():void {
                for each (var line:String in [
                    "var held:ByteArray;",
                    "        if (held != null) {",
                    "            speech.sendSyncAudio(held, held.length, position, false);",
                    "        held = chunk;",
                    "if (held != null) speech.sendSyncAudio(held, held.length, position == Quillora.FIRST_CHUNK ? position : Quillora.LAST_CHUNK, false);",
                    "speech.finish();"
                ]) {
                    Check.isTrue(reference.indexOf(line) >= 0, "the example holds " + Check.show(line));
                }
                // 16 kHz in and out, 100 ms chunks of 1600 samples.
                // A single chunk goes first, and finish() ends the stream with an empty last one.
                var rows:Array = [[4800, "0:3200 1:3200 2:3200"], [4000, "0:3200 1:3200 2:1600"], [1600, "0:3200 2:0"], [0, ""]];
                for each (var row:Array in rows) {
                    Speech.reset();
                    var input:Array = [];
                    for (var i:int = 0; i < row[0]; i++) input.push(0.1);
                    Quiet.run(function ():void {
                        var speech:Quillora = new Quillora();
                        speech.createNlsTranscriberSyncRequest("k", "t", "pcm", 16000, true, true, false, "", "", 800);
                        likeTheExample(speech, new PcmEncoder(16000, 16000, 100), input, 800);
                        speech.dispose();
                    });
                    Check.same(statuses(), row[1], row[0] + " samples: position:bytes of each chunk sent");
                }
            }
        ]);
    }

    private function eventMetadata():void {
        Run.test("[Event] metadata names every event type Quillora dispatches", [
            function ():void {
                var declared:Object = {};
                var tag:RegExp = /\[Event\(name="(\w+)", type="quillora\.(\w+)"\)\]/g;
                for (var m:Object = tag.exec(source); m != null; m = tag.exec(source)) declared[m[1]] = m[2];
                for each (var type:String in TYPES) Check.same(declared[type], "TranscriptionEvent", "[Event] for " + type);
            }
        ]);
    }

    // --- the sample sound, end to end

    // 16-bit mono PCM of a WAV file: {rate, samples: Array of -32768..32767}.
    private static function readWav(path:String):Object {
        var data:Object = require("fs").readFileSync(path);
        var rate:int = 0;
        var samples:Array = [];
        for (var at:int = 12; at + 8 <= data.length;) {
            var id:String = data.toString("ascii", at, at + 4);
            var size:int = data.readUInt32LE(at + 4);
            if (id == "fmt ") rate = data.readUInt32LE(at + 12);
            if (id == "data") for (var i:int = 0; i + 1 < size; i += 2) samples.push(data.readInt16LE(at + 8 + i));
            at += 8 + size + (size & 1);
        }
        return {rate: rate, samples: samples};
    }

    // What a Microphone at 44 kHz would hand over for the 22,050 Hz sound:
    // floats, every other one between its neighbours.
    private static function microphoneFloats(samples:Array):Array {
        var out:Array = [];
        for (var i:int = 0; i < samples.length; i++) {
            var x:Number = samples[i] / 32768;
            var next:Number = i + 1 < samples.length ? samples[i + 1] / 32768 : x;
            out.push(x, (x + next) / 2);
        }
        return out;
    }

    private static function sentencesOf(events:Array):Array {
        return events.filter(function (e:TranscriptionEvent, i:int, a:Array):Boolean {
            return e.type == TranscriptionEvent.SENTENCE_END;
        });
    }

    private function aTranscription():void {
        var q:Quillora;
        var direct:Array = [], encoded:Array = [];
        var into:Array = direct;
        var printed:String;
        var wav:Object;
        Run.test("a transcription, end to end: the sample sound as a 44.1 kHz microphone through the encoder, every sentence, finish()", [
            function ():void {
                wav = readWav(wavPath);
                Check.same(wav.rate, 22050, "the sample's rate");
                Speech.reset();
                Speech.setVoiceActivitySimulation(true);
                // The reference: the sound's own samples at its own rate.
                Quiet.run(function ():void {
                    q = new Quillora();
                    for each (var type:String in TYPES) q.addEventListener(type, function (e:TranscriptionEvent):void { into.push(e); });
                    q.createNlsTranscriberSyncRequest("k", "t", "pcm", wav.rate, true, true, false, "", "", 800);
                    var step:int = wav.rate / 10;
                    for (var at:int = 0; at < wav.samples.length; at += step) {
                        var chunk:ByteArray = new ByteArray();
                        chunk.endian = Endian.LITTLE_ENDIAN;
                        var end:int = Math.min(wav.samples.length, at + step);
                        for (var i:int = at; i < end; i++) chunk.writeShort(wav.samples[i]);
                        var position:int = end == wav.samples.length ? Quillora.LAST_CHUNK : (at == 0 ? Quillora.FIRST_CHUNK : Quillora.MIDDLE_CHUNK);
                        q.sendSyncAudio(chunk, chunk.length, position, false);
                    }
                    q.disposeTranscriberSyncRequest();
                });
            },
            function ():Function {
                Check.isTrue(sentencesOf(direct).length >= 2, "sentences in the sample: " + sentencesOf(direct).length);
                into = encoded;
                printed = Quiet.run(function ():void {
                    q.createNlsTranscriberSyncRequest("k", "t", "pcm", 16000, true, true, false, "", "", 800);
                    // Microphone events of 2048 samples, as the runtime hands them over.
                    likeTheExample(q, new PcmEncoder(PcmEncoder.microphoneRate(44), 16000, 100), microphoneFloats(wav.samples), 2048);
                });
                Bridge.captureOutput();
                return function ():Boolean { printed += Bridge.capturedOutput(); return true; };
            },
            function ():void {
                var want:Array = sentencesOf(direct), got:Array = sentencesOf(encoded);
                Check.same(got.length, want.length, "sentences through the encoder");
                for (var i:int = 0; i < Math.min(got.length, want.length); i++) {
                    var what:String = "sentence " + want[i].sentenceIndex;
                    Check.same(got[i].sentenceIndex, want[i].sentenceIndex, what + ": index");
                    Check.isTrue(Math.abs(got[i].sentenceBeginTime - want[i].sentenceBeginTime) <= 40,
                        what + ": begins at " + got[i].sentenceBeginTime + " ms, the sound's own at " + want[i].sentenceBeginTime);
                    Check.isTrue(Math.abs(got[i].sentenceTime - want[i].sentenceTime) <= 40,
                        what + ": ends at " + got[i].sentenceTime + " ms, the sound's own at " + want[i].sentenceTime);
                    console.log("  " + what + ": " + got[i].sentenceBeginTime + " to " + got[i].sentenceTime + " ms (the sound's own: " +
                        want[i].sentenceBeginTime + " to " + want[i].sentenceTime + ")");
                }
                var codes:Array = encoded.map(function (e:TranscriptionEvent, n:int, a:Array):String { return e.code; });
                Check.same(codes[codes.length - 1], "TranscriptionCompleted", "the transcription's last event");
                Check.same(codes[0], "TranscriptionStarted", "its first");
                Check.same(Quiet.count(printed, FINALIZER), 1, "the context given back once they had arrived");
                Check.same(q.disposed, true, "finished");
                Check.same(Speech.liveRequests(), 0, "no request left");
            }
        ]);
    }
}
}
