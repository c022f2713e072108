// Live streaming: the start request and its record, stop and view, and the
// result callback that the engine calls, on any thread, possibly late.
#include "session_fixture.h"

#include <atomic>
#include <thread>

namespace session {
namespace {

using aneloader::IsBool;

const char* const kResultLine = "\nMirelta:-startLiveStreaming CallBack_Result   code=";

TEST_F(SessionTest, StartLiveStreamingBuildsTheJoinRecordAndIgnoresArgumentZero) {
    startEngine("me", true);
    // Argument 0 is never read: a Number there prints no conversion line.
    const std::vector<Ref> args = {Num(0.5), Str("a"), Str("b"), Str("c"),
                                   Str("d"), Str("e"), Int(-1),  Str("u1,u2")};
    Ref result;
    // Arguments 1 to 5 fill the five strings, 6 the timestamp and 7 the list. "u1,u2" splits at
    // the comma, so each piece gets its own line and the count line, printed last, says 2.
    EXPECT_EQ(run("startLiveStreaming", args, result),
              "\nMirelta:-startLiveStreaming"
              "\nMirelta:-  gslb url-u1\n"
              "\nMirelta:-  gslb url-u2\n"
              "\nMirelta:-  gslb-2\n");
    EXPECT_THAT(result, IsBool(true));
    EXPECT_THAT(takeCalls(), ElementsAre("startLiveStreaming({\"a\", \"b\", \"c\", \"d\", \"e\", "
                                         "gslb=[\"u1\", \"u2\"], timestamp=-1, agent=[]}, ptr, null)"));
}

TEST_F(SessionTest, StartLiveStreamingWithAnEmptyListOrMissingArguments) {
    startEngine("me", true);
    Ref result;
    // An empty list text yields no piece at all rather than one empty piece, so the count line
    // reads gslb-0 with no url line before it.
    EXPECT_EQ(run("startLiveStreaming",
                  {Str(""), Str("a"), Str("b"), Str("c"), Str("d"), Str("e"), Int(3), Str("")}, result),
              "\nMirelta:-startLiveStreaming\nMirelta:-  gslb-0\n");
    EXPECT_THAT(result, IsBool(true));
    EXPECT_THAT(takeCalls(), ElementsAre("startLiveStreaming({\"a\", \"b\", \"c\", \"d\", \"e\", gslb=[], "
                                         "timestamp=3, agent=[]}, ptr, null)"));

    const std::string utf8 = "isFREResultOK = Could not convert UTF8.";
    // The lines show the order of reading: five strings, the int, then the address list. A failed
    // read falls back to an empty string or 0, and the start still goes to the engine and answers
    // true.
    EXPECT_EQ(run("startLiveStreaming", {}, result),
              "\nMirelta:-startLiveStreaming" + utf8 + utf8 + utf8 + utf8 + utf8 +
                  "isFREResultOK = Could not convert FREObject to int32_t." + utf8 + "\nMirelta:-  gslb-0\n");
    EXPECT_THAT(result, IsBool(true));
    EXPECT_THAT(takeCalls(),
                ElementsAre("startLiveStreaming({\"\", \"\", \"\", \"\", \"\", gslb=[], timestamp=0, "
                            "agent=[]}, ptr, null)"));
}

TEST_F(SessionTest, StopAndViewAnswerTheEngineStatus) {
    startEngine("me", true);
    struct Case {
        const char* command;
        int32_t status;
        const char* engineCall;
        bool answer;
    };
    // Only status 0 counts as success: 3 and -1 both turn into false, so a test for negative
    // values alone would not do.
    const std::vector<Case> cases = {
        {"setLiveStreamingViewConfig", 0, "setLiveStreamingViewConfig(canvas{default})", true},
        {"setLiveStreamingViewConfig", 3, "setLiveStreamingViewConfig(canvas{default})", false},
        {"stopLiveStreaming", 0, "stopLiveStreaming()", true},
        {"stopLiveStreaming", -1, "stopLiveStreaming()", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.engineCall + std::to_string(c.status));
        // Set before the command runs, under the command's own name, so that the engine operation
        // returns this status.
        alirtcstandin::setIntResult(c.command, c.status);
        Ref result;
        EXPECT_EQ(run(c.command, {}, result), std::string("\nMirelta:-") + c.command);
        EXPECT_THAT(result, IsBool(c.answer));
        EXPECT_THAT(takeCalls(), ElementsAre(c.engineCall));
    }
}

TEST_F(SessionTest, LiveStreamingCommandsWithoutAnEngineAnswerFalse) {
    for (bool on : {false, true}) {
        diagnostics(on);
        for (const char* command :
             {"startLiveStreaming", "setLiveStreamingViewConfig", "stopLiveStreaming"}) {
            SCOPED_TRACE(std::string(command) + (on ? " on" : " off"));
            Ref result;
            const std::string entry = on ? std::string("\nMirelta:-") + command : "";
            // The guard line appears with diagnostics off too; only the entry line before it
            // depends on them. Reading 0.5 as a string would print a conversion line, so its
            // absence shows that startLiveStreaming checks for an engine before it reads.
            EXPECT_EQ(run(command, {Num(0.5), Num(0.5), Num(0.5)}, result),
                      entry + "\nMirelta:-RTC not init");
            EXPECT_THAT(result, IsBool(false));
            EXPECT_THAT(takeCalls(), IsEmpty());
        }
    }
}

class LiveStreamingResult : public SessionTest {
protected:
    // Brings the test to the point where the engine holds the result callback. The start's own
    // output and calls are thrown away, so what follows shows only what the callback causes.
    void startStreaming(bool debug) {
        startEngine("me", debug);
        aneloader::StdoutCapture quiet;
        call("startLiveStreaming",
             {Str(""), Str("a"), Str("b"), Str("c"), Str("d"), Str("e"), Int(1), Str("u")});
        quiet.stop();
        takeCalls();
    }

    static std::string fire(int32_t code) {
        aneloader::StdoutCapture capture;
        EXPECT_TRUE(alirtcstandin::fireLiveStreamingResult(code));
        return capture.stop();
    }
};

TEST_F(LiveStreamingResult, SuccessConfiguresTheViewOnceFailureDoesNothing) {
    struct Case {
        bool debug;
        int32_t code;
        std::string printed;
        Calls engineCalls;
    };
    // With debug on, code 0 prints the result line ending in 0 and then the view command's entry
    // line; with it off the same engine call happens silently. Codes 5 and -1 make no engine call,
    // so at most the result line appears.
    const std::vector<Case> cases = {
        {true,
         0,
         kResultLine + std::string("0\nMirelta:-setLiveStreamingViewConfig"),
         {"setLiveStreamingViewConfig(canvas{default})"}},
        {false, 0, "", {"setLiveStreamingViewConfig(canvas{default})"}},
        {true, 5, kResultLine + std::string("5"), {}},
        {false, 5, "", {}},
        {true, -1, kResultLine + std::string("-1"), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.code) + (c.debug ? " on" : " off"));
        startStreaming(c.debug);
        EXPECT_EQ(fire(c.code), c.printed);
        EXPECT_EQ(takeCalls(), c.engineCalls);
        EXPECT_THAT(takeEvents(), IsEmpty());
    }
}

TEST_F(LiveStreamingResult, RepeatedResultsEachConfigureTheView) {
    startStreaming(false);
    // One canvas serves them all: memory stays bounded (LeakSanitizer).
    for (int i = 0; i < 3; ++i) fire(0);
    // Nothing limits the callback to one use: a single start followed by three successes gives
    // three view calls.
    EXPECT_THAT(takeCalls(), ElementsAre("setLiveStreamingViewConfig(canvas{default})",
                                         "setLiveStreamingViewConfig(canvas{default})",
                                         "setLiveStreamingViewConfig(canvas{default})"));
}

TEST_F(LiveStreamingResult, AfterDestroyOnlyTheResultLineIsPrinted) {
    startStreaming(true);
    // Destroying the engine does not withdraw the callback, which can still be fired. Debug is on,
    // so a view command that ran would show its entry line as well.
    output("destroy");
    takeCalls();
    EXPECT_EQ(fire(0), kResultLine + std::string("0"));
    EXPECT_THAT(takeCalls(), IsEmpty());
}

TEST_F(LiveStreamingResult, ResultsOnAnSdkThreadWhileTheRuntimeDestroys) {
    startStreaming(false);
    std::atomic<bool> stop{false};
    // The thread uses the flag by reference, so it must be joined before this function returns.
    // The code it delivers is 0, the one that makes the callback turn to the engine.
    std::thread engineSide([&] {
        while (!stop.load()) alirtcstandin::fireLiveStreamingResultOnThread(0, 0);
    });
    // Each round removes the engine and makes a new one while results keep arriving, so a callback
    // may meet an engine or none.
    for (int round = 0; round < 50; ++round) {
        call("destroy");
        call("sharedInstance", {Str("me")});
    }
    call("destroy");
    stop.store(true);
    engineSide.join();
    // Nothing else reached the SDK, and TSan sees no race on the engine.
    for (const std::string& line : takeCalls()) {
        // How many view calls occur, and between which other calls, depends on scheduling. The
        // lines are therefore checked one by one against the permitted ones, not as a fixed
        // sequence.
        EXPECT_TRUE(line == "setLiveStreamingViewConfig(canvas{default})" ||
                    line == "AliRtcEngine::destroy()" ||
                    line == "AliRtcEngine::sharedInstance(listener, \"\")" ||
                    line == "registerVideoSampleObserver()" || line == "unRegisterVideoSampleObserver()")
            << line;
    }
}

}  // namespace
}  // namespace session
