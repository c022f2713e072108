// What the frame store holds besides the kept frames: spare buffers, bounded
// in count and bytes, and none once the store has no entry.
#include "events/frame_store.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

VideoFrame frameOf(FrameStore& store, int32_t width, int32_t height) {
    std::optional<VideoFrame> frame = store.newFrame(*i420Layout(width, height));
    EXPECT_TRUE(frame.has_value());
    return frame ? std::move(*frame) : VideoFrame();
}

// Spares of the 2-frame queues, fetched or not.
TEST(FrameStoreMemoryTest, SteadyFramesReuseOneSpare) {
    FrameStore store;
    for (int n = 0; n < 10; ++n) store.store("u7", 0, frameOf(store, 640, 480));
    FrameStore::Usage usage = store.usage();
    EXPECT_EQ(usage.frames, 2u);
    EXPECT_EQ(usage.frameBytes, 2u * 640 * 480 * 3 / 2);
    EXPECT_EQ(usage.spares, 1u);

    store.recycle(std::move(*store.take("u7", 0)));
    usage = store.usage();
    EXPECT_EQ(usage.frames, 1u);
    EXPECT_EQ(usage.spares, 2u);
}

TEST(FrameStoreMemoryTest, SparesAreBoundedInCountAndBytes) {
    struct Case {
        const char* what;
        int32_t width, height;
        size_t spares;  // of 6 handed back
    };
    for (const Case& c : {Case{"small frames: the count bounds", 64, 48, 4},
                          Case{"1080p: four fill the bytes", 1920, 1080, 4},
                          Case{"2160p: one fills the bytes", 3840, 2160, 1},
                          Case{"larger than the bytes alone", 4096, 2160, 0}}) {
        SCOPED_TRACE(c.what);
        FrameStore store;
        store.store("u7", 0, frameOf(store, 2, 2));  // an entry, so that spares are kept
        std::vector<VideoFrame> out;
        for (int n = 0; n < 6; ++n) out.push_back(frameOf(store, c.width, c.height));
        for (VideoFrame& frame : out) store.recycle(std::move(frame));
        const FrameStore::Usage usage = store.usage();
        EXPECT_EQ(usage.spares, c.spares);
        EXPECT_EQ(usage.spareBytes, uint64_t(c.spares) * uint64_t(c.width) * uint64_t(c.height) * 3 / 2);
        EXPECT_LE(usage.spareBytes, SpareBuffers::kMaxBytes);
    }
}

TEST(FrameStoreMemoryTest, SparesGoWithTheLastEntry) {
    FrameStore store;
    for (int n = 0; n < 3; ++n) {
        store.store("a", 0, frameOf(store, 64, 48));
        store.store("b", 1, frameOf(store, 64, 48));
    }
    std::optional<VideoFrame> taken = store.take("a", 0);
    ASSERT_TRUE(taken.has_value());

    store.dropUser("a");
    EXPECT_GT(store.usage().spares, 0u) << "b still has an entry";
    store.dropUser("b");
    FrameStore::Usage usage = store.usage();
    EXPECT_EQ(usage.entries, 0u);
    EXPECT_EQ(usage.spares, 0u);

    // A frame that was out while the last user left is freed, not spared.
    store.recycle(std::move(*taken));
    EXPECT_EQ(store.usage().spares, 0u);

    store.store("c", 0, frameOf(store, 64, 48));
    store.store("c", 0, frameOf(store, 64, 48));
    store.store("c", 0, frameOf(store, 64, 48));
    EXPECT_GT(store.usage().spares, 0u);
    store.clear();
    usage = store.usage();
    EXPECT_EQ(usage.entries + usage.frames + usage.spares, 0u);
}

}  // namespace
