// A transcription on the simulator flavour: the sample recording sent in
// tenths of a second, as an application streams its microphone. Nothing here
// drives the speech SDK; the events come from the audio alone.
#include "ane_loader.h"
#include "event_log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using namespace aneloader;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Empty bytes mean that the recording could not be used; readSample reports failure that way.
struct Pcm {
    uint32_t sampleRate = 0;
    std::vector<uint8_t> bytes;  // 16-bit little-endian mono
};

// Goes from the last byte to the first, so the most significant comes in first: 44 AC 00 00 gives
// 0xAC44, 44100. The caller must make sure that at + size stays within the vector.
uint32_t le(const std::vector<uint8_t>& b, size_t at, int size) {
    uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) value = value << 8 | b[at + static_cast<size_t>(i)];
    return value;
}

// The RIFF chunks of the sample, enough to find its format and samples.
Pcm readSample(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened gives an empty vector, which the size check below turns away
    // before file[8] is touched.
    const std::vector<uint8_t> file{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    Pcm pcm;
    if (file.size() < 12 || std::memcmp(file.data(), "RIFF", 4) != 0 ||
        std::memcmp(&file[8], "WAVE", 4) != 0) {
        return pcm;
    }
    uint32_t channels = 0, bits = 0;
    for (size_t at = 12; at + 8 <= file.size();) {
        const std::string id(reinterpret_cast<const char*>(&file[at]), 4);
        const size_t size = le(file, at + 4, 4);
        const size_t body = at + 8;
        // A chunk that claims more bytes than the file has ends the walk; what was found before it
        // is kept.
        if (body + size > file.size()) break;
        if (id == "fmt " && size >= 16) {
            channels = le(file, body + 2, 2);
            pcm.sampleRate = le(file, body + 4, 4);
            bits = le(file, body + 14, 2);
        } else if (id == "data") {
            pcm.bytes.assign(file.begin() + static_cast<std::ptrdiff_t>(body),
                             file.begin() + static_cast<std::ptrdiff_t>(body + size));
        }
        // RIFF pads chunks to an even length, and the pad byte is not in the size: a chunk of 5
        // bytes is followed by one more, so the next starts 6 after the body.
        at = body + size + (size & 1);
    }
    // Checked after the walk, so the order of the chunks does not matter; without a "fmt " chunk
    // both are 0 and the samples are dropped too.
    if (channels != 1 || bits != 16) pcm.bytes.clear();
    return pcm;
}

TEST(OfflineTranscriptionTest, TheSampleGivesSentencesFromItsVoiceActivity) {
    const Pcm pcm = readSample(programDir() + "/speech.wav");
    ASSERT_FALSE(pcm.bytes.empty()) << "speech.wav beside the test is not 16-bit mono PCM";

    airstandin::takeEvents();
    airstandin::clearViolations();
    std::vector<airstandin::StatusEvent> events;
    {
        // Loaded for the rest of the run, as an application loads it, so the SDK stays loaded with it.
        static Extension* const loaded = [] {
            auto* e =
                new Extension(libraryPath("Quillora"), "QuilloraExtInitializer", "QuilloraExtFinalizer");
            e->initialize();
            return e;
        }();
        Extension& quillora = *loaded;
        Ref created = quillora.call(
            "createNlsTranscriberSyncRequest",
            {Str("app-key"), Str("token"), Str("pcm"), Int(static_cast<int32_t>(pcm.sampleRate)), Bool(true),
             Bool(true), Bool(true), Str(""), Str(""), Int(500)});
        ASSERT_TRUE(created && created->kind == airstandin::Kind::Boolean && created->boolean);
        // A tenth of a second of 2-byte samples: at 16000 Hz that is 1600 samples, 3200 bytes.
        const size_t chunk = pcm.sampleRate / 10 * 2;
        for (size_t at = 0; at < pcm.bytes.size(); at += chunk) {
            const size_t size = std::min(chunk, pcm.bytes.size() - at);
            // The SDK's positions: 0 the first chunk, 1 a middle one, 2 the last.
            const int position = at == 0 ? 0 : at + size >= pcm.bytes.size() ? 2 : 1;
            std::vector<uint8_t> bytes(pcm.bytes.begin() + static_cast<std::ptrdiff_t>(at),
                                       pcm.bytes.begin() + static_cast<std::ptrdiff_t>(at + size));
            Ref sent = quillora.call(
                "sendSyncAudio",
                {Bytes(std::move(bytes)), Int(static_cast<int32_t>(size)), Int(position), Bool(false)});
            ASSERT_TRUE(sent && sent->kind == airstandin::Kind::Int && sent->intValue >= 0);
            // Taken after every chunk, and not again after the dispose call, so
            // TranscriptionCompleted and Close must already have arrived by the time the last
            // chunk's call returns.
            for (auto& event : airstandin::takeEvents()) events.push_back(std::move(event));
        }
        quillora.call("disposeTranscriberSyncRequest");
    }
    EXPECT_THAT(airstandin::violations(), IsEmpty());

    // Also keeps size() - 2 below from wrapping round.
    ASSERT_GE(events.size(), 5u);
    EXPECT_EQ(events.front().code, "TranscriptionStarted");
    EXPECT_EQ(events[events.size() - 2].code, "TranscriptionCompleted");
    EXPECT_EQ(events.back().code, "Close");

    // Sentences open and close in turn, numbered from 1, with times inside
    // the recording; a sentence changes while it is open.
    const double lengthMs = 1000.0 * static_cast<double>(pcm.bytes.size() / 2) / pcm.sampleRate;
    // The three variables follow one sentence at a time: a begin needs none open, while changes
    // and ends need one. `changes` restarts at each begin.
    int sentences = 0;
    bool open = false;
    int changes = 0;
    // Skips the start event and the closing two, leaving the sentence events. Adding 2 to i avoids
    // subtracting from an unsigned size.
    for (size_t i = 1; i + 2 < events.size(); ++i) {
        const auto& event = events[i];
        const auto fields = levelFields(event.level);
        SCOPED_TRACE(event.code + " " + event.level);
        if (event.code == "SentenceBegin") {
            ASSERT_FALSE(open);
            open = true;
            changes = 0;
            ++sentences;
            ASSERT_EQ(fields.size(), 3u);
            EXPECT_EQ(fields[1], std::to_string(sentences));
        } else if (event.code == "TranscriptionResultChanged") {
            ASSERT_TRUE(open);
            ++changes;
            ASSERT_EQ(fields.size(), 4u);
            EXPECT_EQ(fields[1], std::to_string(sentences));
        } else if (event.code == "SentenceEnd") {
            ASSERT_TRUE(open);
            open = false;
            // A sentence has to have changed at least once before it ends.
            EXPECT_GT(changes, 0);
            ASSERT_EQ(fields.size(), 6u);
            EXPECT_EQ(fields[1], std::to_string(sentences));
            const double end = std::atof(fields[2].c_str());
            const double begin = std::atof(fields[4].c_str());
            EXPECT_LT(begin, end);
            // One millisecond of slack over the recording's length: 96000 bytes at 16000 Hz are
            // 48000 samples, 3000 ms, so an end up to 3001 passes.
            EXPECT_LE(end, lengthMs + 1);
            EXPECT_FALSE(fields[3].empty());
        } else {
            ADD_FAILURE() << "unexpected event";
        }
    }
    // The last sentence has to end before TranscriptionCompleted.
    EXPECT_FALSE(open);
    EXPECT_GE(sentences, 2) << "the sample has several sentences";
}

}  // namespace
