// The roads of the published SDK: what each chunk answers, what it queues
// and when that surfaces, one task per request, and what a release drops.
#include "sdk_fixture.h"

namespace nlstest {
namespace {

using nlsstandin::kEmptyAudio;
using nlsstandin::kOrderError;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

const std::vector<uint8_t> kChunk = {0x10, 0x20, 0x30, 0x40};

// Loud 16 kHz PCM: a sentence opens in its first 20 ms window.
std::vector<uint8_t> voice(int ms) {
    std::vector<uint8_t> pcm;
    for (int i = 0; i < 16 * ms; ++i) {
        const int16_t sample = i % 2 == 0 ? 4000 : -4000;
        pcm.push_back(static_cast<uint8_t>(sample & 0xFF));
        pcm.push_back(static_cast<uint8_t>((sample >> 8) & 0xFF));
    }
    return pcm;
}

TEST_F(NlsSdkTest, ChunksAnswerTheirByteCountAndAreCopiedDuringTheCall) {
    SpeechTranscriberSyncRequest* request = newRequest();
    std::vector<uint8_t> buffer = kChunk;
    EXPECT_EQ(send(request, buffer.data(), 4, AUDIO_FIRST), 4);
    // The caller reuses its buffer at once: the first chunk must not change.
    buffer = {0xAA, 0xBB, 0xCC, 0xDD};
    EXPECT_EQ(send(request, buffer.data(), 3, AUDIO_MIDDLE, true), 3);
    EXPECT_EQ(send(request, buffer.data(), 2, AUDIO_LAST), 2);

    const std::vector<nlsstandin::Chunk> chunks = nlsstandin::chunks();
    ASSERT_EQ(chunks.size(), 3u);
    EXPECT_THAT(chunks[0].bytes, ElementsAre(0x10, 0x20, 0x30, 0x40));
    EXPECT_THAT(chunks[1].bytes, ElementsAre(0xAA, 0xBB, 0xCC));
    EXPECT_TRUE(chunks[1].flag);
    EXPECT_THAT(chunks[2].bytes, ElementsAre(0xAA, 0xBB));
    EXPECT_EQ(nlsstandin::chunkCount(), 3u);
    // The published values: first 0, middle 1, last 2.
    EXPECT_THAT(nlsstandin::calls(),
                ElementsAre("#1.sendSyncAudio(4 bytes, 0, false)", "#1.sendSyncAudio(3 bytes, 1, true)",
                            "#1.sendSyncAudio(2 bytes, 2, false)"));
    EXPECT_THAT(drainTypes(request), ElementsAre("TranscriptionStarted", "TranscriptionCompleted", "Close"));
}

// Each road: the chunks sent, with what each answers and what its own
// call's drain holds.
struct Step {
    AlibabaNls::AudioDataStatus status;
    bool empty;
    int answer;  // 0: the byte count
    std::vector<std::string> drained;
};
struct Road {
    const char* name;
    std::vector<Step> steps;
};

TEST_F(NlsSdkTest, RefusalsAnswerMinusOneWithATaskFailedAndEmptyChunksEndTheTask) {
    const std::vector<std::string> started = {"TranscriptionStarted"};
    const std::vector<Road> roads = {
        {"middle or last before any first, then a first",
         {{AUDIO_MIDDLE, false, -1, {"TaskFailed 10000011"}},
          {AUDIO_LAST, false, -1, {"TaskFailed 10000011"}},
          {AUDIO_FIRST, false, 0, started}}},
        {"a first on a running task: refused, the task goes on",
         {{AUDIO_FIRST, false, 0, started},
          {AUDIO_FIRST, false, -1, {"TaskFailed 10000011"}},
          {AUDIO_MIDDLE, false, 0, {}},
          {AUDIO_LAST, false, 0, {"TranscriptionCompleted", "Close"}}}},
        {"an empty middle chunk ends the task; every later chunk is refused",
         {{AUDIO_FIRST, false, 0, started},
          {AUDIO_MIDDLE, true, -1, {"TaskFailed 10000013", "TranscriptionCompleted", "Close"}},
          {AUDIO_MIDDLE, false, -1, {"TaskFailed 10000011"}},
          {AUDIO_LAST, false, -1, {"TaskFailed 10000011"}}}},
        {"an empty last chunk: TaskFailed first, then the completion",
         {{AUDIO_FIRST, false, 0, started},
          {AUDIO_LAST, true, -1, {"TaskFailed 10000013", "TranscriptionCompleted", "Close"}}}},
        {"one request, one task: a new first after the end is refused",
         {{AUDIO_FIRST, false, 0, started},
          {AUDIO_LAST, false, 0, {"TranscriptionCompleted", "Close"}},
          {AUDIO_FIRST, false, -1, {"TaskFailed 10000011"}}}},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        nlsstandin::reset();
        SpeechTranscriberSyncRequest* request = newRequest();
        for (size_t i = 0; i < road.steps.size(); ++i) {
            SCOPED_TRACE("chunk " + std::to_string(i));
            const Step& step = road.steps[i];
            const int size = step.empty ? 0 : 4;
            EXPECT_EQ(send(request, kChunk.data(), size, step.status), step.answer == 0 ? size : step.answer);
            EXPECT_EQ(drainTypes(request), step.drained);
        }
        NlsClient::getInstance(true)->releaseTranscriberSyncRequest(request);
    }
}

TEST_F(NlsSdkTest, TheServiceCanRefuseTheStartFailTheTaskOrFailTheStop) {
    SpeechTranscriberSyncRequest* request = newRequest();
    nlsstandin::setStartRefused(40000001);
    EXPECT_EQ(send(request, kChunk, AUDIO_FIRST), -1);
    EXPECT_THAT(drainTypes(request), ElementsAre("TaskFailed 40000001"));
    EXPECT_EQ(send(request, kChunk, AUDIO_MIDDLE), -1);
    EXPECT_THAT(drainTypes(request), ElementsAre("TaskFailed 10000011"));

    // A failure while running comes in before the next drain; the chunk
    // after it is refused with no event of its own, later ones with one.
    request = newRequest();
    EXPECT_EQ(send(request, kChunk, AUDIO_FIRST), 4);
    EXPECT_THAT(drainTypes(request), ElementsAre("TranscriptionStarted"));
    nlsstandin::failService(41010120);
    EXPECT_EQ(send(request, kChunk, AUDIO_MIDDLE), -1);
    EXPECT_THAT(drainTypes(request), ElementsAre("TaskFailed 41010120", "Close"));
    EXPECT_EQ(send(request, kChunk, AUDIO_LAST), -1);
    EXPECT_THAT(drainTypes(request), ElementsAre("TaskFailed 10000011"));

    // The stop answered by a failure: the last chunk was sent all the same.
    request = newRequest();
    nlsstandin::setEndFails(41040201);
    send(request, kChunk, AUDIO_FIRST);
    drainTypes(request);
    EXPECT_EQ(send(request, kChunk, AUDIO_LAST), 4);
    EXPECT_THAT(drainTypes(request), ElementsAre("TaskFailed 41040201", "Close"));
}

// What a chunk gives rise to comes in on the stand-in's own thread and
// surfaces on a later call, never on its own; the last chunk's call waits
// for everything up to the completion.
TEST_F(NlsSdkTest, AChunksEventsSurfaceOnALaterCallAndTheLastCallRaisesEverything) {
    nlsstandin::setVoiceActivitySimulation(true);
    SpeechTranscriberSyncRequest* request = newRequest();
    const std::vector<uint8_t> loud = voice(100);
    EXPECT_EQ(send(request, loud, AUDIO_FIRST), 3200);
    EXPECT_THAT(drainTypes(request), ElementsAre("TranscriptionStarted"));
    // A pause: nothing is handed out without a call.
    EXPECT_THAT(drainTypes(request), IsEmpty());
    EXPECT_EQ(send(request, loud, AUDIO_MIDDLE), 3200);
    EXPECT_THAT(drainTypes(request), ElementsAre("SentenceBegin", "TranscriptionResultChanged"));
    EXPECT_EQ(send(request, loud, AUDIO_LAST), 3200);
    // The middle chunk's result, then the last's own and the end.
    EXPECT_THAT(drainTypes(request), ElementsAre("TranscriptionResultChanged", "TranscriptionResultChanged",
                                                 "SentenceEnd", "TranscriptionCompleted", "Close"));
}

TEST_F(NlsSdkTest, ALateCloseSurfacesOnALaterCallOrGoesWithARelease) {
    nlsstandin::setCloseLate(true);
    SpeechTranscriberSyncRequest* request = newRequest();
    send(request, kChunk, AUDIO_FIRST);
    drainTypes(request);
    send(request, kChunk, AUDIO_LAST);
    EXPECT_THAT(drainTypes(request), ElementsAre("TranscriptionCompleted"));
    EXPECT_EQ(send(request, kChunk, AUDIO_LAST), -1);
    EXPECT_THAT(drainTypes(request), ElementsAre("Close", "TaskFailed 10000011"));

    request = newRequest();
    send(request, kChunk, AUDIO_FIRST);
    drainTypes(request);
    send(request, kChunk, AUDIO_LAST);
    drainTypes(request);
    NlsClient::getInstance(true)->releaseTranscriberSyncRequest(request);
    SpeechTranscriberSyncRequest* next = newRequest();
    EXPECT_THAT(drainTypes(next), IsEmpty());
}

TEST_F(NlsSdkTest, AReleaseWhileTheTaskRunsDropsItsPendingEvents) {
    nlsstandin::setVoiceActivitySimulation(true);
    SpeechTranscriberSyncRequest* request = newRequest();
    send(request, voice(100), AUDIO_FIRST);
    send(request, voice(100), AUDIO_MIDDLE);
    NlsClient::getInstance(true)->releaseTranscriberSyncRequest(request);
    EXPECT_EQ(nlsstandin::liveRequests(), 0);
    SpeechTranscriberSyncRequest* next = newRequest();
    EXPECT_THAT(drainTypes(next), IsEmpty());
    EXPECT_EQ(nlsstandin::misuse(), 0);
}

TEST_F(NlsSdkTest, BlockingTimesAreZeroInTestsAndKeptAsSet) {
    const nlsstandin::BlockingTimes zero = nlsstandin::blockingTimes();
    EXPECT_EQ(zero.firstMs + zero.lastMs + zero.releaseMs, 0);
    nlsstandin::setBlockingTimes({1, 2, 3});
    const nlsstandin::BlockingTimes set = nlsstandin::blockingTimes();
    EXPECT_EQ(set.firstMs, 1);
    EXPECT_EQ(set.lastMs, 2);
    EXPECT_EQ(set.releaseMs, 3);
    // A road that blocks still answers as it would.
    SpeechTranscriberSyncRequest* request = newRequest();
    EXPECT_EQ(send(request, kChunk, AUDIO_FIRST), 4);
    EXPECT_EQ(send(request, kChunk, AUDIO_LAST), 4);
    NlsClient::getInstance(true)->releaseTranscriberSyncRequest(request);
    nlsstandin::reset();
    EXPECT_EQ(nlsstandin::blockingTimes().lastMs, 0);
}

TEST_F(NlsSdkTest, ThePayloadGoesWithTheStartCommand) {
    SpeechTranscriberSyncRequest* request = newRequest();
    EXPECT_EQ(request->setPayloadParam("{\"customization_id\":\"c\\\"1\", \"x\": 5}"), 0);
    EXPECT_EQ(request->setPayloadParam("{\"vocabulary_id\":\"\\u4e2d\"}"), 0);
    for (const char* bad : {"[1]", "{\"a\":}", "{\"a\":1", "", "{} x"}) {
        EXPECT_EQ(request->setPayloadParam(bad), -1) << bad;
    }
    EXPECT_EQ(request->setPayloadParam(nullptr), -1);
    EXPECT_THAT(nlsstandin::startedPayload(), IsEmpty());
    send(request, kChunk, AUDIO_FIRST);
    const std::map<std::string, std::string> expected = {
        {"customization_id", "c\"1"}, {"vocabulary_id", "\xE4\xB8\xAD"}, {"x", "5"}};
    EXPECT_EQ(nlsstandin::startedPayload(), expected);
}

TEST_F(NlsSdkTest, WithRecordingOffChunksAreOnlyCounted) {
    SpeechTranscriberSyncRequest* request = newRequest();
    nlsstandin::setRecording(false);
    const std::vector<uint8_t> chunk(320, 0x55);
    send(request, chunk, AUDIO_FIRST);
    for (int i = 1; i < 100000; ++i) {
        send(request, chunk, AUDIO_MIDDLE);
        drainTypes(request);
    }
    EXPECT_EQ(nlsstandin::chunkCount(), 100000u);
    EXPECT_TRUE(nlsstandin::chunks().empty());
    EXPECT_TRUE(nlsstandin::calls().empty());

    nlsstandin::setRecording(true);
    send(request, chunk.data(), 1, AUDIO_LAST);
    EXPECT_EQ(nlsstandin::chunkCount(), 100001u);
    EXPECT_EQ(nlsstandin::chunks().size(), 1u);
    EXPECT_THAT(nlsstandin::calls(), ElementsAre("#1.sendSyncAudio(1 bytes, 2, false)"));
}

TEST_F(NlsSdkTest, AnOverriddenAnswerChangesNothingElse) {
    SpeechTranscriberSyncRequest* request = newRequest();
    nlsstandin::setSendResult(-3);
    EXPECT_EQ(send(request, kChunk, AUDIO_FIRST), -3);
    EXPECT_THAT(drainTypes(request), ElementsAre("TranscriptionStarted"));
}

}  // namespace
}  // namespace nlstest
