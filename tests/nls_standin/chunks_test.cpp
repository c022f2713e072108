// Audio chunks as the stand-in receives them.
#include "sdk_fixture.h"

namespace nlstest {
namespace {

using ::testing::ElementsAre;

TEST_F(NlsSdkTest, ChunksAreCopiedDuringTheCallWithSizeStatusAndFlag) {
    SpeechTranscriberSyncRequest* request = newRequest();
    std::vector<uint8_t> buffer = {0x10, 0x20, 0x30, 0x40};
    EXPECT_EQ(request->sendSyncAudio(buffer.data(), 4, AlibabaNls::AUDIO_FIRST, false), 0);
    // The caller reuses its buffer at once: the first chunk must not change.
    buffer = {0xAA, 0xBB, 0xCC, 0xDD};
    nlsstandin::setSendResult(-3);
    EXPECT_EQ(request->sendSyncAudio(buffer.data(), 2, AlibabaNls::AUDIO_LAST, true), -3);
    buffer.clear();
    buffer.shrink_to_fit();
    EXPECT_EQ(request->sendSyncAudio(nullptr, 0, AlibabaNls::AUDIO_MIDDLE, false), -3);

    const std::vector<nlsstandin::Chunk> chunks = nlsstandin::chunks();
    ASSERT_EQ(chunks.size(), 3u);
    EXPECT_THAT(chunks[0].bytes, ElementsAre(0x10, 0x20, 0x30, 0x40));
    EXPECT_EQ(chunks[0].size, 4);
    EXPECT_EQ(chunks[0].status, 1);
    EXPECT_FALSE(chunks[0].flag);
    EXPECT_THAT(chunks[1].bytes, ElementsAre(0xAA, 0xBB));
    EXPECT_EQ(chunks[1].status, 2);
    EXPECT_TRUE(chunks[1].flag);
    EXPECT_TRUE(chunks[2].bytes.empty());
    EXPECT_EQ(chunks[2].size, 0);
    EXPECT_EQ(nlsstandin::chunkCount(), 3u);
    EXPECT_THAT(nlsstandin::calls(), ElementsAre("#1.sendSyncAudio(4 bytes, 1, false)",
                                             "#1.sendSyncAudio(2 bytes, 2, true)",
                                             "#1.sendSyncAudio(0 bytes, 0, false)"));
}

TEST_F(NlsSdkTest, NegativeSizeIsRecordedButNothingIsRead) {
    SpeechTranscriberSyncRequest* request = newRequest();
    const uint8_t byte = 1;
    request->sendSyncAudio(&byte, -8, AlibabaNls::AUDIO_MIDDLE, false);
    ASSERT_EQ(nlsstandin::chunks().size(), 1u);
    EXPECT_TRUE(nlsstandin::chunks()[0].bytes.empty());
    EXPECT_EQ(nlsstandin::chunks()[0].size, -8);
    EXPECT_THAT(nlsstandin::calls(), ElementsAre("#1.sendSyncAudio(-8 bytes, 0, false)"));
}

TEST_F(NlsSdkTest, WithRecordingOffChunksAreOnlyCounted) {
    SpeechTranscriberSyncRequest* request = newRequest();
    nlsstandin::setRecording(false);
    const std::vector<uint8_t> chunk(320, 0x55);
    EventQueue events;
    for (int i = 0; i < 100000; ++i) {
        request->sendSyncAudio(chunk.data(), 320, AlibabaNls::AUDIO_MIDDLE, false);
        request->getTranscriberResult(&events);
    }
    EXPECT_EQ(nlsstandin::chunkCount(), 100000u);
    EXPECT_TRUE(nlsstandin::chunks().empty());
    EXPECT_TRUE(nlsstandin::calls().empty());

    nlsstandin::setRecording(true);
    request->sendSyncAudio(chunk.data(), 1, AlibabaNls::AUDIO_LAST, false);
    EXPECT_EQ(nlsstandin::chunkCount(), 100001u);
    EXPECT_EQ(nlsstandin::chunks().size(), 1u);
    EXPECT_THAT(nlsstandin::calls(), ElementsAre("#1.sendSyncAudio(1 bytes, 2, false)"));
}

}  // namespace
}  // namespace nlstest
