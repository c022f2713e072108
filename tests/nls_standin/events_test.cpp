// Events: how they are handed out and what a copy holds.
#include "sdk_fixture.h"

#include <cstring>

namespace nlstest {
namespace {

using ::testing::ElementsAre;

std::vector<std::string> namesOf(std::vector<NlsEvent> events) {
    std::vector<std::string> names;
    for (NlsEvent& event : events) names.push_back(typeName(static_cast<int>(event.getMsgType())));
    return names;
}

TEST_F(NlsSdkTest, QueuedEventsGoToTheBackOfTheGivenQueueInOrderOnce) {
    SpeechTranscriberSyncRequest* request = newRequest();
    nlsstandin::queueEvents({NlsEvent(NlsEvent::SentenceBegin, "t", "", 1, 100, 0, 0),
                             NlsEvent(NlsEvent::TranscriptionResultChanged, "t", "a", 1, 200, 0, 0)});
    nlsstandin::queueEvents({NlsEvent(NlsEvent::SentenceEnd, "t", "ab", 1, 300, 100, 0.9)});
    EventQueue events;
    events.push(NlsEvent(NlsEvent::Close, "mine", "", 0, 0, 0, 0));

    EXPECT_EQ(request->getTranscriberResult(&events), 0);
    EXPECT_THAT(namesOf(drain(events)),
                ElementsAre("Close", "SentenceBegin", "TranscriptionResultChanged", "SentenceEnd"));
    EXPECT_EQ(request->getTranscriberResult(&events), 0);
    EXPECT_TRUE(events.empty());
    EXPECT_THAT(nlsstandin::calls(),
                ElementsAre("#1.getTranscriberResult(queue of 1)", "#1.getTranscriberResult(queue of 0)"));
}

TEST_F(NlsSdkTest, ANullQueueIsRecordedAndKeepsTheEvents) {
    SpeechTranscriberSyncRequest* request = newRequest();
    nlsstandin::queueEvents({NlsEvent(NlsEvent::TranscriptionCompleted, "t", "", 0, 0, 0, 0)});
    EXPECT_EQ(request->getTranscriberResult(nullptr), -1);
    EventQueue events;
    request->getTranscriberResult(&events);
    EXPECT_EQ(events.size(), 1u);
    EXPECT_THAT(nlsstandin::calls(),
                ElementsAre("#1.getTranscriberResult(null)", "#1.getTranscriberResult(queue of 0)"));
}

// Each type carries what the published SDK reads for it; the rest reads -1,
// and a text it does not carry is the SDK's dangling pointer, counted here.
TEST_F(NlsSdkTest, EachTypeCarriesOnlyWhatTheSdkReadsForIt) {
    struct Case {
        NlsEvent::EventType type;
        int index, time, begin;
        double confidence;
        bool result;
    };
    const Case cases[] = {
        {NlsEvent::SentenceBegin, -2, 960, -1, -1, false},
        // The published SDK reads no time for an intermediate result.
        {NlsEvent::TranscriptionResultChanged, -2, -1, -1, -1, true},
        {NlsEvent::SentenceEnd, -2, 960, 420, 0.95, true},
        {NlsEvent::TranscriptionCompleted, -1, 960, -1, -1, false},
        {NlsEvent::TranscriptionStarted, -1, -1, -1, -1, false},
        {NlsEvent::Close, -1, -1, -1, -1, false},
        {NlsEvent::TaskFailed, -1, -1, -1, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(typeName(c.type));
        NlsEvent event(c.type, "task-9", "\xD6\xD0", -2, 960, 420, 0.95);
        EXPECT_EQ(event.getMsgType(), c.type);
        EXPECT_STREQ(event.getTaskId(), "task-9");
        EXPECT_EQ(event.getSentenceIndex(), c.index);
        EXPECT_EQ(event.getSentenceTime(), c.time);
        EXPECT_EQ(event.getSentenceBeginTime(), c.begin);
        EXPECT_EQ(event.getSentenceConfidence(), c.confidence);
        EXPECT_EQ(event.getStausCode(), 0);
        const int before = nlsstandin::misuse();
        const char* result = event.getResult();
        if (c.result) {
            EXPECT_STREQ(result, "\xD6\xD0");
        }
        EXPECT_EQ(nlsstandin::misuse() - before, c.result ? 0 : 1);
    }
    NlsEvent failed = nlsstandin::taskFailed(10000013, "no audio", "t");
    EXPECT_EQ(failed.getMsgType(), NlsEvent::TaskFailed);
    EXPECT_EQ(failed.getStausCode(), 10000013);
    EXPECT_STREQ(failed.getErrorMessage(), "no audio");
    NlsEvent empty(NlsEvent::SentenceEnd, nullptr, nullptr, 0, 0, 0, 0);
    EXPECT_STREQ(empty.getTaskId(), "");
    EXPECT_STREQ(empty.getResult(), "");
}

TEST_F(NlsSdkTest, TypesOutsideTheEnumeratorsStayAsGiven) {
    for (int type : {-1, 0, 14, 15, 99, -2147483647 - 1}) {
        NlsEvent event(type, "", "", 0, 0, 0, 0);
        EXPECT_EQ(static_cast<int>(event.getMsgType()), type);
    }
}

TEST_F(NlsSdkTest, ACopyOutlivesAndIsIndependentOfItsSource) {
    auto* source = new NlsEvent(NlsEvent::SentenceEnd, "task", "first result", 1, 10, 0, 0.5);
    NlsEvent copy(*source);
    NlsEvent assigned(NlsEvent::TaskFailed, "other", "x", 0, 0, 0, 0);
    assigned = *source;
    const char* sourceText = source->getResult();
    delete source;
    EXPECT_NE(copy.getResult(), sourceText);
    EXPECT_STREQ(copy.getResult(), "first result");
    EXPECT_STREQ(assigned.getTaskId(), "task");
    EXPECT_STREQ(assigned.getResult(), "first result");
    EXPECT_EQ(assigned.getSentenceConfidence(), 0.5);

    // Events taken out of the SDK's queue stay valid after the queue is gone.
    SpeechTranscriberSyncRequest* request = newRequest();
    nlsstandin::queueEvents({NlsEvent(NlsEvent::TranscriptionResultChanged, "t-1", "kept", 3, 40, 0, 0)});
    std::vector<NlsEvent> taken;
    {
        EventQueue events;
        request->getTranscriberResult(&events);
        taken = drain(events);
    }
    ASSERT_EQ(taken.size(), 1u);
    EXPECT_STREQ(taken[0].getTaskId(), "t-1");
    EXPECT_STREQ(taken[0].getResult(), "kept");
    EXPECT_EQ(nlsstandin::misuse(), 0);
}

}  // namespace
}  // namespace nlstest
