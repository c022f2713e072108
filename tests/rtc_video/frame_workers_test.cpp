// The workers that convert large frames in stripes: started by the first
// large frame, none left once destroy or the context finalizer has returned,
// nor after an idle second. Counted as the process's threads.
#include "events_fixture.h"
#include "own_cores.h"

#include <chrono>
#include <cstddef>
#include <thread>

namespace events {
namespace {

using aneloader::Bool;
using aneloader::Int;
using aneloader::Str;

constexpr std::chrono::milliseconds kJoined{300};
constexpr std::chrono::milliseconds kIdleEnd{10000};

// None are started where there is no core to spare.
void expectWorkersRunning(size_t before) {
    if (ownCoreCount() < 2) return;
    EXPECT_GT(aneloader::threadCount(), before);
}

class FrameWorkersTest : public EventsTest {
protected:
    // Converts one frame large enough for stripes; the bytes are checked
    // later, by checkFetched(), as that is slow under the sanitizers and the
    // workers must not have idled out by the time they are counted.
    void fetchLargeFrame() {
        remoteFrame("u7", 0, picture_);
        fetched_.push_back(fetch("u7", 0));
    }

    void TearDown() override {
        for (const auto& bytes : fetched_) EXPECT_TRUE(frames::isConversionOf(bytes, picture_));
        EventsTest::TearDown();
    }

    std::vector<std::vector<uint8_t>> fetched_;

    frames::I420Picture picture_ = frames::gradientPicture(1920, 1080);
};

TEST_F(FrameWorkersTest, NoneLeftOnceDestroyReturns) {
    const size_t before = aneloader::threadCount();
    fetchLargeFrame();
    expectWorkersRunning(before);
    {
        aneloader::StdoutCapture quiet;
        call("destroy");
    }
    EXPECT_TRUE(aneloader::threadsBackTo(before, kJoined))
        << aneloader::threadCount() << " threads, " << before << " before";

    // A new engine starts them afresh.
    startEngine("me");
    fetchLargeFrame();
    expectWorkersRunning(before);
}

TEST_F(FrameWorkersTest, NoneLeftOnceTheContextFinalizerReturns) {
    const size_t before = aneloader::threadCount();
    fetchLargeFrame();
    expectWorkersRunning(before);
    {
        aneloader::StdoutCapture quiet;
        ext().finalizeContext();
    }
    EXPECT_TRUE(aneloader::threadsBackTo(before, kJoined))
        << aneloader::threadCount() << " threads, " << before << " before";
}

TEST_F(FrameWorkersTest, EachEndsAfterAnIdleSecond) {
    const size_t before = aneloader::threadCount();
    fetchLargeFrame();
    expectWorkersRunning(before);
    EXPECT_TRUE(aneloader::threadsBackTo(before, kIdleEnd))
        << aneloader::threadCount() << " threads, " << before << " before";
    // And come back when needed.
    fetchLargeFrame();
    expectWorkersRunning(before);
}

// A process restricted to one core starts none: that core is the runtime
// thread's.
TEST_F(FrameWorkersTest, OnOneCoreNoneStart) {
    OwnCores cores;
    ASSERT_TRUE(cores.restrictToOne());
    const size_t before = aneloader::threadCount();
    fetchLargeFrame();
    fetchLargeFrame();
    EXPECT_EQ(aneloader::threadCount(), before);
}

// The switch for one piece, read by a new engine: none start, same bytes.
TEST_F(FrameWorkersTest, TheSwitchForOnePieceStartsNone) {
    const auto setSwitch = [](const char* value) {
#if defined(_WIN32)
        _putenv_s("MIRELTA_ONE_PIECE_FRAMES", value);
#else
        if (*value != '\0')
            setenv("MIRELTA_ONE_PIECE_FRAMES", value, 1);
        else
            unsetenv("MIRELTA_ONE_PIECE_FRAMES");
#endif
    };
    const auto restartEngine = [this] {
        {
            aneloader::StdoutCapture quiet;
            call("destroy");
        }
        startEngine("me");
    };
    setSwitch("1");
    restartEngine();
    const size_t before = aneloader::threadCount();
    fetchLargeFrame();
    fetchLargeFrame();
    EXPECT_EQ(aneloader::threadCount(), before);
    setSwitch("");
    restartEngine();
    fetchLargeFrame();
    expectWorkersRunning(before);
}

// Small frames stay on the runtime thread.
TEST_F(FrameWorkersTest, SmallFramesStartNone) {
    const size_t before = aneloader::threadCount();
    frames::I420Picture small = frames::gradientPicture(640, 480);
    remoteFrame("u7", 0, small);
    EXPECT_TRUE(frames::isConversionOf(fetch("u7", 0), small));
    EXPECT_EQ(aneloader::threadCount(), before);
}

}  // namespace
}  // namespace events
