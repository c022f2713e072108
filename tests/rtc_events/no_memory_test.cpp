// A frame whose picture cannot be allocated is neither kept nor announced,
// and getVideoData then finds the frames kept before it. The allocation is
// made to fail by replacing the nothrow array form of operator new, which
// the library's frame buffers use; the program's own definition takes the
// place of the standard library's in the library it loads (ELF only).
#include "events_fixture.h"

#include <atomic>
#include <cstddef>
#include <limits>
#include <new>

namespace {

// Nothrow array allocations of at least this many bytes fail.
std::atomic<std::size_t> gFailFrom{std::numeric_limits<std::size_t>::max()};

class FailingAllocations {
public:
    explicit FailingAllocations(std::size_t from) { gFailFrom = from; }
    ~FailingAllocations() { gFailFrom = std::numeric_limits<std::size_t>::max(); }
};

}  // namespace

void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    if (size >= gFailFrom.load()) return nullptr;
    try {
        return ::operator new[](size);
    } catch (...) {
        return nullptr;
    }
}

namespace events {
namespace {

using frames::flatPicture;
using frames::gradientPicture;
using frames::I420Picture;
using ::testing::IsEmpty;

class NoMemoryTest : public EventsTest {};

TEST_F(NoMemoryTest, FrameWithoutItsMemoryIsNeitherKeptNorAnnounced) {
    I420Picture kept = flatPicture(2, 2, 90), large = gradientPicture(64, 48);
    remoteFrame("u7", 0, kept);
    raised();
    {
        FailingAllocations fail(1024);
        remoteFrame("u7", 0, large);
        remoteFrame("u8", 1, large);
    }
    EXPECT_THAT(raised(), IsEmpty());
    EXPECT_TRUE(frames::isConversionOf(fetch("u7", 0), kept));
    EXPECT_EQ(fetch("u7", 0), marker());
    EXPECT_EQ(fetch("u8", 1), marker());

    // With memory back the same frame is kept and announced.
    remoteFrame("u7", 0, large);
    EXPECT_EQ(raised(), (std::vector<Raised>{{"video", "u7||64||48||0||0||0"}}));
    EXPECT_TRUE(frames::isConversionOf(fetch("u7", 0), large));
}

// Frames of width or height 0 own no memory and are kept as before.
TEST_F(NoMemoryTest, EmptyFramesNeedNoMemory) {
    I420Picture empty = flatPicture(0, 6, 0);
    FailingAllocations fail(1);
    remoteFrame("u7", 2, empty);
    EXPECT_EQ(raised(), (std::vector<Raised>{{"video", "u7||0||6||0||0||2"}}));
    EXPECT_THAT(fetch("u7", 2), IsEmpty());
}

}  // namespace
}  // namespace events
