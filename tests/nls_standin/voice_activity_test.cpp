// The voice-activity simulation: events timed by the audio itself.
#include "sdk_fixture.h"

#include <cstdio>

namespace nlstest {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

const std::string kSim = "[simulated: no speech recognition] ";

// 16-bit little-endian mono PCM built from stretches of silence and of a
// square wave (whose RMS is its amplitude).
class Pcm {
public:
    explicit Pcm(int sampleRate) : rate_(sampleRate) {}
    Pcm& silence(int ms) { return wave(ms, 0); }
    Pcm& tone(int ms, int16_t amplitude = 2000) { return wave(ms, amplitude); }
    const std::vector<uint8_t>& bytes() const { return bytes_; }

private:
    Pcm& wave(int ms, int16_t amplitude) {
        const int count = rate_ * ms / 1000;
        for (int i = 0; i < count; ++i) {
            const int16_t sample = (i % 2 == 0) ? amplitude : static_cast<int16_t>(-amplitude);
            bytes_.push_back(static_cast<uint8_t>(sample & 0xFF));
            bytes_.push_back(static_cast<uint8_t>((sample >> 8) & 0xFF));
        }
        return *this;
    }
    int rate_;
    std::vector<uint8_t> bytes_;
};

// One line per event: type, index, time, begin time, confidence, result
// (only for the types that carry one).
std::string describe(NlsEvent& e) {
    const int type = static_cast<int>(e.getMsgType());
    char head[128];
    std::snprintf(head, sizeof head, "%s i=%d t=%d b=%d c=%g", typeName(type).c_str(), e.getSentenceIndex(),
                  e.getSentenceTime(), e.getSentenceBeginTime(), e.getSentenceConfidence());
    const bool result = type == NlsEvent::TranscriptionResultChanged || type == NlsEvent::SentenceEnd;
    return std::string(head) + (result && *e.getResult() ? " " + std::string(e.getResult()) : "");
}

class VoiceActivityTest : public NlsSdkTest {
protected:
    void SetUp() override {
        NlsSdkTest::SetUp();
        nlsstandin::setVoiceActivitySimulation(true);
    }

    // Sends the audio in chunks of `chunkBytes`, the last as AUDIO_LAST and
    // the first, when it is not also the last, as AUDIO_FIRST; each chunk's events, described.
    static std::vector<std::vector<std::string>> stream(SpeechTranscriberSyncRequest* request,
                                                        const std::vector<uint8_t>& audio,
                                                        size_t chunkBytes) {
        std::vector<std::vector<std::string>> perChunk;
        for (size_t at = 0; at < audio.size(); at += chunkBytes) {
            const size_t size = std::min(chunkBytes, audio.size() - at);
            const auto status = at + size >= audio.size() ? AlibabaNls::AUDIO_LAST
                                : at == 0                 ? AlibabaNls::AUDIO_FIRST
                                                          : AlibabaNls::AUDIO_MIDDLE;
            send(request, audio.data() + at, static_cast<int>(size), status);
            EventQueue events;
            request->getTranscriberResult(&events);
            std::vector<std::string> lines;
            for (NlsEvent& e : drain(events)) {
                EXPECT_STREQ(e.getTaskId(), "sim-task-1");
                lines.push_back(describe(e));
            }
            perChunk.push_back(lines);
        }
        return perChunk;
    }
};

TEST_F(VoiceActivityTest, ASentenceBetweenSilencesIsTimedByTheAudio) {
    // 16 kHz, 100 ms chunks: 1 s silence, 1 s voice, 1.2 s silence.
    SpeechTranscriberSyncRequest* request = newRequest();
    const Pcm pcm = Pcm(16000).silence(1000).tone(1000).silence(1200);
    const auto chunks = stream(request, pcm.bytes(), 3200);
    ASSERT_EQ(chunks.size(), 32u);

    // What each chunk gives rise to surfaces on the next call.
    std::vector<std::vector<std::string>> expected(32);
    expected[0] = {"TranscriptionStarted i=-1 t=-1 b=-1 c=-1"};
    expected[11] = {"SentenceBegin i=1 t=1000 b=-1 c=-1"};
    for (int chunk = 10; chunk <= 26; ++chunk) {
        // Voice so far: up to the chunk's end while it lasts, then 1 s.
        const int voiceMs = std::min(chunk + 1, 20) * 100 - 1000;
        char text[32];
        std::snprintf(text, sizeof text, "%d.%02d", voiceMs / 1000, voiceMs % 1000 / 10);
        expected[chunk + 1].push_back("TranscriptionResultChanged i=1 t=-1 b=-1 c=-1 " + kSim +
                                      "sentence 1, " + text + " s of voice");
    }
    // 800 ms of silence after the voice ended at 2000 ms.
    expected[28] = {"SentenceEnd i=1 t=2000 b=1000 c=0.9 " + kSim + "sentence 1, 1.00 s of voice"};
    expected[31] = {"TranscriptionCompleted i=-1 t=3200 b=-1 c=-1", "Close i=-1 t=-1 b=-1 c=-1"};
    for (size_t i = 0; i < chunks.size(); ++i) EXPECT_EQ(chunks[i], expected[i]) << "chunk " << i;
}

TEST_F(VoiceActivityTest, WindowsSpanUnevenChunksAndTheLastChunkClosesTheSentence) {
    // Voice from 510 to 760 ms: the 20 ms windows [500,520) .. [740,760)
    // hold it. Odd chunk sizes split samples between chunks.
    SpeechTranscriberSyncRequest* request = newRequest();
    const Pcm pcm = Pcm(16000).silence(510).tone(250).silence(240);
    std::vector<std::string> all;
    for (const auto& chunk : stream(request, pcm.bytes(), 1235)) {
        for (const auto& line : chunk) {
            if (line.rfind("TranscriptionResultChanged", 0) != 0) all.push_back(line);
        }
    }
    EXPECT_THAT(all,
                ElementsAre("TranscriptionStarted i=-1 t=-1 b=-1 c=-1", "SentenceBegin i=1 t=500 b=-1 c=-1",
                            "SentenceEnd i=1 t=760 b=500 c=0.9 " + kSim + "sentence 1, 0.26 s of voice",
                            "TranscriptionCompleted i=-1 t=1000 b=-1 c=-1", "Close i=-1 t=-1 b=-1 c=-1"));
}

TEST_F(VoiceActivityTest, EachRequestUsesItsOwnRateAndSilence) {
    // 8 kHz and 200 ms of silence end a sentence: two sentences in one chunk,
    // which surface with the last.
    SpeechTranscriberSyncRequest* request = newRequest();
    request->setSampleRate(8000);
    request->setMaxSentenceSilence(200);
    nlsstandin::setRecording(false);
    const Pcm pcm = Pcm(8000).tone(300).silence(300).tone(300).silence(100);
    const auto chunks = stream(request, pcm.bytes(), pcm.bytes().size() - 2);
    ASSERT_EQ(chunks.size(), 2u);
    EXPECT_THAT(chunks[0], ElementsAre("TranscriptionStarted i=-1 t=-1 b=-1 c=-1"));
    EXPECT_THAT(
        chunks[1],
        ElementsAre("SentenceBegin i=1 t=0 b=-1 c=-1",
                    "SentenceEnd i=1 t=300 b=0 c=0.9 " + kSim + "sentence 1, 0.30 s of voice",
                    "SentenceBegin i=2 t=600 b=-1 c=-1",
                    "TranscriptionResultChanged i=2 t=-1 b=-1 c=-1 " + kSim + "sentence 2, 0.30 s of voice",
                    "TranscriptionResultChanged i=2 t=-1 b=-1 c=-1 " + kSim + "sentence 2, 0.30 s of voice",
                    "SentenceEnd i=2 t=900 b=600 c=0.9 " + kSim + "sentence 2, 0.30 s of voice",
                    "TranscriptionCompleted i=-1 t=1000 b=-1 c=-1", "Close i=-1 t=-1 b=-1 c=-1"));
}

TEST_F(VoiceActivityTest, QuietAudioGivesNoSentenceAndLoudAudioOne) {
    struct Case {
        int16_t amplitude;
        int sentences;
    };
    for (const Case c : {Case{499, 0}, Case{500, 1}}) {
        nlsstandin::reset();
        nlsstandin::setVoiceActivitySimulation(true);
        SpeechTranscriberSyncRequest* request = newRequest();
        const Pcm pcm = Pcm(16000).tone(200, c.amplitude);
        send(request, pcm.bytes(), AUDIO_FIRST);
        send(request, pcm.bytes().data(), 2, AUDIO_LAST);
        EventQueue events;
        request->getTranscriberResult(&events);
        int sentences = 0;
        for (NlsEvent& e : drain(events)) sentences += e.getMsgType() == NlsEvent::SentenceBegin;
        EXPECT_EQ(sentences, c.sentences) << "amplitude " << c.amplitude;
    }
}

TEST_F(VoiceActivityTest, QueuedEventsComeBeforeTheTasksOwnAndTheTaskStopsAtTheLastChunk) {
    SpeechTranscriberSyncRequest* request = newRequest();
    nlsstandin::queueEvents({NlsEvent(NlsEvent::SentenceBegin, "queued", "", 0, 0, 0, 0)});
    const uint8_t silence[4] = {0, 0, 0, 0};
    send(request, silence, 4, AUDIO_FIRST);
    send(request, silence, 4, AUDIO_LAST);
    send(request, silence, 4, AUDIO_MIDDLE);
    EventQueue events;
    request->getTranscriberResult(&events);
    std::vector<std::string> tasks;
    for (NlsEvent& e : drain(events)) {
        tasks.push_back(typeName(static_cast<int>(e.getMsgType())) + " " + e.getTaskId());
    }
    EXPECT_THAT(
        tasks, ElementsAre("SentenceBegin queued", "TranscriptionStarted sim-task-1",
                           "TranscriptionCompleted sim-task-1", "Close sim-task-1", "TaskFailed sim-task-1"));
}

TEST_F(NlsSdkTest, VoiceActivityIsOffAfterReset) {
    nlsstandin::reset();
    SpeechTranscriberSyncRequest* request = NlsClient::getInstance(true)->createTranscriberSyncRequest();
    const Pcm pcm = Pcm(16000).tone(500);
    send(request, pcm.bytes(), AUDIO_FIRST);
    send(request, pcm.bytes().data(), 2, AUDIO_LAST);
    std::vector<std::string> types;
    EventQueue events;
    request->getTranscriberResult(&events);
    for (NlsEvent& e : drain(events)) types.push_back(typeName(static_cast<int>(e.getMsgType())));
    // The task's own events only: no sentence.
    EXPECT_THAT(types, ElementsAre("TranscriptionStarted", "TranscriptionCompleted", "Close"));
    nlsstandin::reset();
}

// The voice simulation is a switch of its own: the other control calls
// leave it as it is.
TEST(VoiceActivitySwitch, OnlyItsOwnCallAndResetChangeIt) {
    for (const bool on : {true, false}) {
        SCOPED_TRACE(on ? "on" : "off");
        nlsstandin::setVoiceActivitySimulation(on);
        nlsstandin::clearCalls();
        nlsstandin::setSendResult(0);
        nlsstandin::setRecording(true);
        (void)nlsstandin::calls();
        (void)nlsstandin::liveRequests();
        EXPECT_EQ(nlsstandin::voiceActivitySimulation(), on);
    }
    nlsstandin::setVoiceActivitySimulation(true);
    nlsstandin::reset();
    EXPECT_FALSE(nlsstandin::voiceActivitySimulation());
}

}  // namespace
}  // namespace nlstest
