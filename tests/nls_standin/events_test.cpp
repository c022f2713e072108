// Events: how they are handed out and what a copy holds.
#include "sdk_fixture.h"

#include <cstring>

namespace nlstest {
namespace {

using ::testing::ElementsAre;

std::vector<int> typesOf(const std::vector<NlsEvent>& events) {
    std::vector<int> types;
    for (const NlsEvent& event : events) types.push_back(static_cast<int>(event.getMsgType()));
    return types;
}

TEST_F(NlsSdkTest, QueuedEventsGoToTheBackOfTheGivenQueueInOrderOnce) {
    SpeechTranscriberSyncRequest* request = newRequest();
    nlsstandin::queueEvents({NlsEvent(6, "t", "", 1, 100, 0, 0), NlsEvent(7, "t", "a", 1, 200, 0, 0)});
    nlsstandin::queueEvents({NlsEvent(8, "t", "ab", 1, 300, 100, 0.9)});
    EventQueue events;
    events.push(NlsEvent(3, "mine", "", 0, 0, 0, 0));

    EXPECT_EQ(request->getTranscriberResult(&events), 0);
    EXPECT_THAT(typesOf(drain(events)), ElementsAre(3, 6, 7, 8));
    EXPECT_EQ(request->getTranscriberResult(&events), 0);
    EXPECT_TRUE(events.empty());
    EXPECT_THAT(nlsstandin::calls(), ElementsAre("#1.getTranscriberResult(queue of 1)",
                                             "#1.getTranscriberResult(queue of 0)"));
}

TEST_F(NlsSdkTest, ANullQueueIsRecordedAndKeepsTheEvents) {
    SpeechTranscriberSyncRequest* request = newRequest();
    nlsstandin::queueEvents({NlsEvent(9, "t", "", 0, 0, 0, 0)});
    EXPECT_EQ(request->getTranscriberResult(nullptr), -1);
    EventQueue events;
    request->getTranscriberResult(&events);
    EXPECT_EQ(events.size(), 1u);
    EXPECT_THAT(nlsstandin::calls(), ElementsAre("#1.getTranscriberResult(null)",
                                             "#1.getTranscriberResult(queue of 0)"));
}

TEST_F(NlsSdkTest, EventGettersGiveWhatItWasMadeWith) {
    const NlsEvent event(8, "task-9", "\xD6\xD0", -2, 960, 420, 0.95);
    EXPECT_EQ(event.getMsgType(), NlsEvent::SentenceEnd);
    EXPECT_STREQ(event.getTaskId(), "task-9");
    EXPECT_STREQ(event.getResult(), "\xD6\xD0");
    EXPECT_EQ(event.getSentenceIndex(), -2);
    EXPECT_EQ(event.getSentenceTime(), 960);
    EXPECT_EQ(event.getSentenceBeginTime(), 420);
    EXPECT_EQ(event.getSentenceConfidence(), 0.95);

    const NlsEvent empty(0, nullptr, nullptr, 0, 0, 0, 0);
    EXPECT_STREQ(empty.getTaskId(), "");
    EXPECT_STREQ(empty.getResult(), "");
}

TEST_F(NlsSdkTest, TypesOutsideTheEnumeratorsStayAsGiven) {
    for (int type : {-1, 0, 14, 15, 99, -2147483647 - 1}) {
        const NlsEvent event(type, "", "", 0, 0, 0, 0);
        EXPECT_EQ(static_cast<int>(event.getMsgType()), type);
    }
}

TEST_F(NlsSdkTest, ACopyOutlivesAndIsIndependentOfItsSource) {
    auto* source = new NlsEvent(7, "task", "first result", 1, 10, 0, 0.5);
    NlsEvent copy(*source);
    NlsEvent assigned(0, "other", "x", 0, 0, 0, 0);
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
    nlsstandin::queueEvents({NlsEvent(6, "t-1", "kept", 3, 40, 0, 0)});
    std::vector<NlsEvent> taken;
    {
        EventQueue events;
        request->getTranscriberResult(&events);
        taken = drain(events);
    }
    ASSERT_EQ(taken.size(), 1u);
    EXPECT_STREQ(taken[0].getTaskId(), "t-1");
    EXPECT_STREQ(taken[0].getResult(), "kept");
}

}  // namespace
}  // namespace nlstest
