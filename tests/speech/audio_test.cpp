// sendSyncAudio: what reaches the SDK, what ActionScript gets back, and the
// status events and lines made of the SDK's queued recognition events.
#include "speech_fixture.h"

#include <climits>
#include <cstdint>
#include <functional>

#if defined(_WIN32)
#include <windows.h>
// After windows.h, whose types it uses.
#include <psapi.h>
#elif defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
// The sanitizers' allocator statistics; freed blocks waiting in quarantine
// do not count. GCC ships no header for it.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

namespace speech {
namespace {

using AlibabaNls::NlsEvent;

class AudioTest : public SpeechTest {
protected:
    void SetUp() override {
        SpeechTest::SetUp();
        holdRunningRequest();
    }

    // Sends one middle chunk with `events` queued; returns what it wrote.
    std::string sendWith(std::vector<NlsEvent> events, Ref* result = nullptr) {
        nlsstandin::queueEvents(std::move(events));
        return output("sendSyncAudio", {Bytes({1, 2, 3, 4}), Int(4), Int(1), Bool(false)}, result);
    }

    airstandin::StatusEvent event(const char* code, const std::string& level) {
        return {ext().context(), code, level};
    }
};

// Positions go by number: 1 and 2 as they are, anything else as 0 (the
// SDK's first chunk). Each case on a fresh request, so that the SDK's own
// answer (bytes sent, or -1 with a TaskFailed) comes back unchanged.
TEST_F(AudioTest, PositionsPassByNumberAndTheSdksAnswerComesBack) {
    struct Case {
        int32_t position;
        bool flag;
        int status;
        int answer;
        std::vector<std::string> events;
    };
    const std::vector<Case> cases = {
        {0, false, 0, 4, {"TranscriptionStarted"}},
        {1, true, 1, -1, {"TaskFailed"}},   // a middle chunk before the first
        {2, false, 2, -1, {"TaskFailed"}},  // a last chunk before the first
        {3, true, 0, 4, {"TranscriptionStarted"}},
        {-1, false, 0, 4, {"TranscriptionStarted"}},
        {INT_MAX, true, 0, 4, {"TranscriptionStarted"}},
    };
    const Ref audio = Bytes({10, 20, 30, 40, 50, 60});
    int number = 1;  // the fixture's request
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        holdRequest();
        const std::string request = "#" + std::to_string(++number);
        Ref result;
        output("sendSyncAudio", {audio, Int(4), Int(c.position), Bool(c.flag)}, &result);
        EXPECT_THAT(result, IsInt(c.answer));
        const std::string flag = c.flag ? "true" : "false";
        EXPECT_THAT(takeCalls(), ElementsAre(request + ".sendSyncAudio(4 bytes, " + std::to_string(c.status) +
                                                 ", " + flag + ")",
                                             request + ".getTranscriberResult(queue of 0)"));
        ASSERT_FALSE(nlsstandin::chunks().empty());
        EXPECT_THAT(nlsstandin::chunks().back().bytes, ElementsAre(10, 20, 30, 40));
        std::vector<std::string> codes;
        for (const auto& e : takeEvents()) codes.push_back(e.code);
        EXPECT_EQ(codes, c.events);
    }
    EXPECT_THAT(audio->bytes, ElementsAre(10, 20, 30, 40, 50, 60));
}

TEST_F(AudioTest, ArgumentsThatDoNotConvertSendAnEmptyFirstChunkWithoutFlag) {
    const std::vector<std::vector<Ref>> argumentLists = {
        {Bytes({1, 2}), Str("2"), Str("1"), Int(1)},
        {Bytes({1, 2}), Null(), Null()},
    };
    for (const auto& args : argumentLists) {
        // A first chunk on the running task: refused, and the task goes on.
        EXPECT_THAT(quiet("sendSyncAudio", args), IsInt(-1));
        EXPECT_THAT(takeCalls(), ElementsAre("#1.sendSyncAudio(0 bytes, 0, false)",
                                             "#1.getTranscriberResult(queue of 0)"));
        EXPECT_THAT(takeEvents(), ElementsAre(event("TaskFailed", "")));
    }
}

// The whole array, and an empty chunk of an empty array, are fine.
TEST_F(AudioTest, ByteCountMayReachTheEndOfTheArray) {
    EXPECT_THAT(send(Bytes({9, 8, 7}), 3), IsInt(3));
    // The SDK refuses an empty chunk, and ends the task.
    EXPECT_THAT(send(Bytes({}), 0), IsInt(-1));
    const std::vector<nlsstandin::Chunk> chunks = nlsstandin::chunks();
    ASSERT_EQ(chunks.size(), 3u);  // the first chunk, then these two
    EXPECT_THAT(chunks[1].bytes, ElementsAre(9, 8, 7));
    EXPECT_EQ(chunks[2].size, 0);
}

// Nothing beyond the array is read or sent, and the SDK's queue is left for
// the next good call.
TEST_F(AudioTest, BadAudioOrByteCountSendsNothingAndAnswersBadAudio) {
    struct Case {
        const char* name;
        std::vector<Ref> args;
    };
    const std::vector<Case> cases = {
        {"negative count", {Bytes({1, 2, 3, 4}), Int(-1), Int(1), Bool(true)}},
        {"one past the end", {Bytes({1, 2, 3, 4}), Int(5), Int(0), Bool(false)}},
        {"huge count", {Bytes({1, 2, 3, 4}), Int(INT_MAX), Int(0), Bool(false)}},
        {"most negative count", {Bytes({1, 2, 3, 4}), Int(INT_MIN), Int(0), Bool(false)}},
        {"empty array", {Bytes({}), Int(1), Int(0), Bool(false)}},
        {"a String", {Str("abcd"), Int(2), Int(0), Bool(false)}},
        {"null", {Null(), Int(0), Int(0), Bool(false)}},
        {"no arguments", {}},
    };
    debug(true);
    nlsstandin::queueEvents({NlsEvent(NlsEvent::TranscriptionStarted, "t", "", 0, 0, 0, 0)});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Ref result;
        EXPECT_EQ(output("sendSyncAudio", c.args, &result), "");
        EXPECT_THAT(result, IsInt(kBadAudio));
        EXPECT_THAT(takeCalls(), IsEmpty());
        EXPECT_THAT(takeEvents(), IsEmpty());
    }
    EXPECT_EQ(nlsstandin::chunkCount(), 1u);  // the fixture's first chunk only
    send(Bytes({1}), 1);
    EXPECT_THAT(takeEvents(), ElementsAre(event("TranscriptionStarted", "")));
}

TEST_F(SpeechTest, SendingWithoutARequestReachesNothingAndAnswersNoRequest) {
    struct Case {
        const char* name;
        std::function<void()> prepare;
    };
    const std::vector<Case> cases = {
        {"before any creation", [] {}},
        {"after a failed creation",
         [this] {
             nlsstandin::setCreateFails(true);
             quiet("createNlsTranscriberSyncRequest", requestArgs());
         }},
        {"after a release",
         [this] {
             quiet("createNlsTranscriberSyncRequest", requestArgs());
             quiet("disposeTranscriberSyncRequest");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        nlsstandin::reset();
        nlsstandin::setVoiceActivitySimulation(false);
        debug(true);
        c.prepare();
        nlsstandin::clearCalls();
        nlsstandin::queueEvents({NlsEvent(NlsEvent::TranscriptionStarted, "t", "", 0, 0, 0, 0)});
        Ref result;
        EXPECT_EQ(output("sendSyncAudio", {Bytes({1, 2}), Int(2), Int(1), Bool(false)}, &result), "");
        EXPECT_THAT(result, IsInt(kNoRequest));
        EXPECT_THAT(nlsstandin::calls(), IsEmpty());
        EXPECT_THAT(takeEvents(), IsEmpty());
        EXPECT_EQ(nlsstandin::misuse(), 0);
    }
}

// Every event type, with debugging on and off: its status event (or none)
// and its lines. Only the start banner is written with debugging off. Types
// are told apart by their names; each getter is called only where the type
// carries its value (the published SDK gives no time for an intermediate
// result, -1).
TEST_F(AudioTest, EachEventTypeGivesItsCodeLevelAndLines) {
    struct Case {
        int type;
        const char* code;  // nullptr: consumed silently
        std::string level;
        std::string lines;
    };
    std::vector<Case> cases = {
        {NlsEvent::TaskFailed, "TaskFailed", "", "************* TaskFailed *************\n"},
        {NlsEvent::TranscriptionStarted, "TranscriptionStarted", "",
         "************* Transcriber started *************\n"},
        {NlsEvent::SentenceBegin, "SentenceBegin", "task-9||3||1200",
         "************* Detected sentence begin *************\n"
         "sentence index: 3\nsentence time: 1200\n"},
        {NlsEvent::TranscriptionResultChanged, "TranscriptionResultChanged", "task-9||3||-1||ok text",
         "************* Transcriber has sentence middle result *************\n"
         "sentence index: 3\nsentence time: -1\nresult: ok text\n"},
        {NlsEvent::SentenceEnd, "SentenceEnd", "task-9||3||1200||ok text||400||0.87",
         "************* Detected sentence end *************\n"
         "sentence index: 3\nsentence time: 1200\nsentence begin time: 400\n"
         "sentence confidence: 0.87\nresult: ok text\n"},
        {NlsEvent::TranscriptionCompleted, "TranscriptionCompleted", "",
         "************* Transcriber completed *************\n"},
        {NlsEvent::Close, "Close", "", "************* Closed *************\n"},
    };
    // Every other number, of other enumerators or of none, says nothing.
    for (int type = -1; type <= 16; ++type) {
        bool known = false;
        for (const Case& c : cases) known = known || c.type == type;
        if (!known) cases.push_back({type, nullptr, "", ""});
    }
    cases.push_back({1000, nullptr, "", ""});
    for (bool on : {true, false}) {
        debug(on);
        for (const Case& c : cases) {
            SCOPED_TRACE("type " + std::to_string(c.type) + (on ? " debug" : " release"));
            Ref result;
            const std::string printed =
                sendWith({NlsEvent(c.type, "task-9", "ok text", 3, 1200, 400, 0.87)}, &result);
            EXPECT_EQ(printed, on || c.type == NlsEvent::TranscriptionStarted ? c.lines : "");
            EXPECT_THAT(result, IsInt(4));
            if (c.code == nullptr) {
                EXPECT_THAT(takeEvents(), IsEmpty());
            } else {
                EXPECT_THAT(takeEvents(), ElementsAre(event(c.code, c.level)));
            }
        }
    }
    // No text was asked of a type that carries none.
    EXPECT_EQ(nlsstandin::misuse(), 0);
}

#ifndef NLS_STANDIN_LEGACY_SHAPE
// The published numbers: translated by number as first written down, 4 and
// 13 were dropped and the others raised under their neighbours' names.
TEST_F(AudioTest, ThePublishedNumbersRaiseTheirOwnNames) {
    const std::vector<std::pair<int, const char*>> published = {
        {0, "TaskFailed"},    {4, "TranscriptionStarted"},
        {5, "SentenceBegin"}, {6, "TranscriptionResultChanged"},
        {7, "SentenceEnd"},   {8, "TranscriptionCompleted"},
        {13, "Close"},
    };
    for (const auto& p : published) {
        sendWith({NlsEvent(p.first, "t", "r", 0, 0, 0, 0)});
        const auto events = takeEvents();
        ASSERT_EQ(events.size(), 1u) << p.first;
        EXPECT_EQ(events[0].code, p.second);
    }
}
#endif

TEST_F(AudioTest, AllQueuedEventsAreRaisedFrontFirstInOneCall) {
    debug(true);
    const std::string printed =
        sendWith({NlsEvent(NlsEvent::SentenceBegin, "a", "", 0, 100, 0, 0), NlsEvent(1, "a", "", 0, 0, 0, 0),
                  NlsEvent(NlsEvent::TranscriptionResultChanged, "a", "", 0, 500, 0, 0),
                  NlsEvent(NlsEvent::SentenceEnd, "a", "fin", 0, 900, 120, 1)});
    EXPECT_THAT(takeEvents(), ElementsAre(event("SentenceBegin", "a||0||100"),
                                          event("TranscriptionResultChanged", "a||0||-1||"),
                                          event("SentenceEnd", "a||0||900||fin||120||1")));
    EXPECT_EQ(printed,
              "************* Detected sentence begin *************\n"
              "sentence index: 0\nsentence time: 100\n"
              "************* Transcriber has sentence middle result *************\n"
              "sentence index: 0\nsentence time: -1\nresult: \n"
              "************* Detected sentence end *************\n"
              "sentence index: 0\nsentence time: 900\nsentence begin time: 120\n"
              "sentence confidence: 1\nresult: fin\n");
    // Raised once only.
    sendWith({});
    EXPECT_THAT(takeEvents(), IsEmpty());
}

TEST_F(AudioTest, NumbersKeepTheirSignAndConfidenceTakesPercentG) {
    struct Case {
        int index, time, begin;
        double confidence;
        std::string numbers;  // index, time, begin and confidence as written
    };
    const std::vector<Case> cases = {
        {-3, INT_MIN, INT_MAX, 1, "-3|-2147483648|2147483647|1"},
        {0, 0, 0, 0.5, "0|0|0|0.5"},
        {1, 2, 3, 0.123456789, "1|2|3|0.123457"},
        {1, 2, 3, 1e-7, "1|2|3|1e-07"},
        {1, 2, 3, 1.5e20, "1|2|3|1.5e+20"},
        {1, 2, 3, 123456789.0, "1|2|3|1.23457e+08"},
        {1, 2, 3, 0.0001, "1|2|3|0.0001"},
        {1, 2, 3, -0.25, "1|2|3|-0.25"},
        {1, 2, 3, 0.0, "1|2|3|0"},
    };
    debug(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.numbers);
        const std::string printed =
            sendWith({NlsEvent(NlsEvent::SentenceEnd, "t", "r", c.index, c.time, c.begin, c.confidence)});
        std::vector<std::string> n;
        std::string::size_type from = 0, bar;
        while ((bar = c.numbers.find('|', from)) != std::string::npos) {
            n.push_back(c.numbers.substr(from, bar - from));
            from = bar + 1;
        }
        n.push_back(c.numbers.substr(from));
        ASSERT_EQ(n.size(), 4u);
        EXPECT_THAT(takeEvents(), ElementsAre(event("SentenceEnd", "t||" + n[0] + "||" + n[1] + "||r||" +
                                                                       n[2] + "||" + n[3])));
        EXPECT_EQ(printed, "************* Detected sentence end *************\nsentence index: " + n[0] +
                               "\nsentence time: " + n[1] + "\nsentence begin time: " + n[2] +
                               "\nsentence confidence: " + n[3] + "\nresult: r\n");
    }
}

// Bytes the heap holds for the process right now.
size_t heapInUse() {
#if defined(_WIN32)
    // The commit charge; wine fills this one but not PrivateUsage.
    PROCESS_MEMORY_COUNTERS counters{};
    GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
    return counters.PagefileUsage;
#elif defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 info = mallinfo2();
    // uordblks counts the bytes in use inside the arenas and hblkhd those in blocks mapped on
    // their own; large allocations appear only in the second.
    return info.uordblks + info.hblkhd;
#endif
}

TEST_F(AudioTest, MemoryStaysFlatOverAHundredThousandChunks) {
    constexpr int kChunkBytes = 3200;  // 100 ms of 16 kHz 16-bit audio
    constexpr int kChunks = 100000;
    nlsstandin::setRecording(false);
    const Ref audio = Bytes(std::vector<uint8_t>(kChunkBytes, 0x11));
    FREFunction sendFunction = ext().function("sendSyncAudio");
    const std::vector<Ref> args = {audio, Int(kChunkBytes), Int(1), Bool(false)};
    auto sendMany = [&](int count) {
        for (int i = 0; i < count; ++i) {
            airstandin::call(sendFunction, ext().context(), nullptr, args);
        }
    };
    sendMany(1000);  // settle the heap
    const size_t before = heapInUse();
    sendMany(kChunks);
    const size_t after = heapInUse();
    EXPECT_EQ(nlsstandin::chunkCount(), 1001u + kChunks);
    // Keeping every chunk would grow by 320 MB.
    const size_t bound = size_t(kChunkBytes) * kChunks / 20;
    EXPECT_LT(after > before ? after - before : 0, bound);
}

}  // namespace
}  // namespace speech
