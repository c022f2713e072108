// What the frame store holds besides the kept frames: spare buffers, bounded
// in count and bytes, and none once the store has no entry; and a store that
// stays whole whichever of its allocations fails.
#include "video/frame_store.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <new>
#include <optional>
#include <string>
#include <utility>
#include <vector>

using namespace mirelta::video;

namespace {

// The program's allocator, which the store's code compiled into it uses
// too: from the nth allocation on (0: none) every one fails.
std::atomic<uint64_t> gFailFrom{0};
std::atomic<uint64_t> gCounted{0};

void* allocate(std::size_t size) {
    if (gFailFrom.load() != 0 && gCounted.fetch_add(1) + 1 >= gFailFrom.load()) throw std::bad_alloc();
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}

void* allocateOrNull(std::size_t size) noexcept {
    try {
        return allocate(size);
    } catch (...) {
        return nullptr;
    }
}

class FailingAllocations {
public:
    explicit FailingAllocations(uint64_t from) {
        gCounted = 0;
        gFailFrom = from;
    }
    ~FailingAllocations() { gFailFrom = 0; }
    // Whether an allocation failed meanwhile.
    bool failed() const { return gCounted.load() >= gFailFrom.load(); }
};

}  // namespace

void* operator new(std::size_t size) { return allocate(size); }
void* operator new[](std::size_t size) { return allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return allocateOrNull(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return allocateOrNull(size); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { std::free(memory); }

namespace {

VideoFrame frameOf(FrameStore& store, int32_t width, int32_t height) {
    std::optional<VideoFrame> frame = store.newFrame(*packedI420Layout(width, height));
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

// Every step of the store, with its allocations failing from the first on,
// then from the second, and so on: the frames kept each have their picture,
// the spares' counts are those of the buffers they hold, and a frame stored
// is either kept whole or not kept at all.
TEST(FrameStoreMemoryTest, StepsThatRunOutOfMemoryLeaveTheStoreWhole) {
    constexpr uint32_t kPicture = 64 * 48 * 3 / 2;
    struct Step {
        const char* what;
        std::function<void(FrameStore&, VideoFrame&)> run;
        size_t framesIfDone;    // of kind 0 of u7 after the step
        size_t framesIfFailed;  // when an allocation failed
    };
    const std::vector<Step> steps = {
        {"a full queue makes room", [](FrameStore& s, VideoFrame& f) { s.store("u7", 0, std::move(f)); }, 2,
         2},
        {"a new user's first frame",
         [](FrameStore& s, VideoFrame& f) { s.store(std::string(40, 'n'), 1, std::move(f)); }, 2, 2},
        {"a kind that is not kept", [](FrameStore& s, VideoFrame& f) { s.store("u7", 5, std::move(f)); }, 2,
         2},
        {"a frame handed back", [](FrameStore& s, VideoFrame& f) { s.recycle(std::move(f)); }, 2, 2},
        {"a fetch and its hand-back",
         [](FrameStore& s, VideoFrame&) {
             std::optional<VideoFrame> taken = s.take("u7", 0);
             if (taken) s.recycle(std::move(*taken));
         },
         1, 1},
        {"the last user dropped", [](FrameStore& s, VideoFrame&) { s.dropUser("u7"); }, 0, 0},
        {"the store emptied", [](FrameStore& s, VideoFrame&) { s.clear(); }, 0, 0},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        for (uint64_t nth = 1; nth <= 100; ++nth) {
            SCOPED_TRACE("allocations failing from number " + std::to_string(nth));
            // Two frames kept, one to store, and the spares full.
            FrameStore store;
            for (int n = 0; n < 2; ++n) store.store("u7", 0, frameOf(store, 64, 48));
            VideoFrame frame = frameOf(store, 64, 48);
            std::vector<VideoFrame> out;
            for (size_t n = 0; n < SpareBuffers::kMaxCount; ++n) out.push_back(frameOf(store, 64, 48));
            for (VideoFrame& spare : out) store.recycle(std::move(spare));

            bool failed = false;
            {
                FailingAllocations fail(nth);
                // As the listener's entries do.
                try {
                    step.run(store, frame);
                } catch (const std::bad_alloc&) {
                }
                failed = fail.failed();
            }
            const FrameStore::Usage usage = store.usage();
            EXPECT_EQ(usage.frameBytes, uint64_t(usage.frames) * kPicture)
                << "a kept frame without its picture";
            EXPECT_EQ(usage.spareBytes, uint64_t(usage.spares) * kPicture) << usage.spares << " spares";
            EXPECT_LE(usage.spares, SpareBuffers::kMaxCount);
            size_t kept = 0;
            while (std::optional<VideoFrame> taken = store.take("u7", 0)) {
                EXPECT_NE(taken->picture.bytes, nullptr);
                EXPECT_EQ(taken->picture.size, kPicture);
                ++kept;
            }
            EXPECT_EQ(kept, failed ? step.framesIfFailed : step.framesIfDone);
            if (!failed) break;
        }
    }
}

}  // namespace
