// Quillora's native functions failing partway, in a test build whose own
// allocations fail on request: each answers its failure result and prints
// one line that names it; nothing escapes into the runtime.
#include "failing_fixture.h"
#include "quillora_fixture.h"

#include <string>
#include <vector>

namespace failing {
namespace {

using AlibabaNls::NlsEvent;
using aneloader::IsBool;
using aneloader::IsInt;

std::string quilloraFailureLine(const std::string& entry) {
    return "\nQuillora:," + entry + " failed: out of memory";
}

class QuilloraEntryFailureTest : public FailingNewTest<aneloader::QuilloraTest> {
protected:
    QuilloraEntryFailureTest() : FailingNewTest("QuilloraFailingNew") {}

    static std::vector<Ref> requestArgs() {
        const std::string text = longText("t");
        return {Str(text),   Str(text),  Str("pcm"), Int(16000), Bool(true),
                Bool(false), Bool(true), Str(text),  Str(text),  Int(800)};
    }
};

TEST_F(QuilloraEntryFailureTest, FailedCreationAnswersFalseAndLeavesTheHeldRequest) {
    {
        StdoutCapture quiet;
        ASSERT_THAT(call("createNlsTranscriberSyncRequest", requestArgs()), IsBool(true));
    }
    Ref result;
    std::string printed;
    const int failedRuns = failingNew().sweep(
        [&] {
            StdoutCapture capture;
            EXPECT_NO_THROW(result = call("createNlsTranscriberSyncRequest", requestArgs()));
            printed = capture.stop();
        },
        [&](bool failed) {
            EXPECT_THAT(result, IsBool(!failed));
            EXPECT_EQ(printed, failed ? quilloraFailureLine("createNlsTranscriberSyncRequest") : "");
            EXPECT_EQ(nlsstandin::liveRequests(), 1);
        });
    EXPECT_GT(failedRuns, 0) << "no allocation of its own to fail";
}

// The chunk reached the SDK; the events raised before the failure stay
// raised, the rest are lost.
TEST_F(QuilloraEntryFailureTest, FailedSendAnswersItsOwnCodeAfterTheEventsItRaised) {
    {
        StdoutCapture quiet;
        ASSERT_THAT(call("createNlsTranscriberSyncRequest", requestArgs()), IsBool(true));
        // The task runs: middle chunks raise only what the test queues.
        ASSERT_THAT(call("sendSyncAudio", {Bytes({0, 0}), Int(2), Int(0), Bool(false)}), IsInt(2));
        airstandin::takeEvents();
    }
    const std::string task = longText("task");
    const std::string text = longText("words ");
    const std::vector<airstandin::StatusEvent> all = {
        {ext().context(), "SentenceBegin", task + "||0||100"},
        {ext().context(), "TranscriptionResultChanged", task + "||0||-1||" + text},
        {ext().context(), "SentenceEnd", task + "||0||900||" + text + "||120||1"},
    };
    nlsstandin::setSendResult(7);
    Ref result;
    std::string printed;
    const int failedRuns = failingNew().sweep(
        [&] {
            nlsstandin::queueEvents(
                {NlsEvent(NlsEvent::SentenceBegin, task.c_str(), "", 0, 100, 0, 0),
                 NlsEvent(NlsEvent::TranscriptionResultChanged, task.c_str(), text.c_str(), 0, 500, 0, 0),
                 NlsEvent(NlsEvent::SentenceEnd, task.c_str(), text.c_str(), 0, 900, 120, 1)});
            StdoutCapture capture;
            EXPECT_NO_THROW(result =
                                call("sendSyncAudio", {Bytes({1, 2, 3, 4}), Int(4), Int(1), Bool(false)}));
            printed = capture.stop();
        },
        [&](bool failed) {
            const std::vector<airstandin::StatusEvent> events = airstandin::takeEvents();
            if (failed) {
                EXPECT_THAT(result, IsInt(-90003));
                EXPECT_EQ(printed, quilloraFailureLine("sendSyncAudio"));
                ASSERT_LT(events.size(), all.size());
                EXPECT_EQ(events,
                          std::vector<airstandin::StatusEvent>(all.begin(), all.begin() + events.size()));
            } else {
                EXPECT_THAT(result, IsInt(7));
                EXPECT_EQ(printed, "");
                EXPECT_EQ(events, all);
            }
        });
    EXPECT_GT(failedRuns, 0) << "no allocation of its own to fail";
}

}  // namespace
}  // namespace failing
