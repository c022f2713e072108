// Loading and unloading: the function table handed to the runtime, the
// context it keeps, and the lines the finalizers write.
#include "session_fixture.h"

#include <thread>

namespace session {
namespace {

using aneloader::Extension;
using aneloader::libraryPath;
using aneloader::StdoutCapture;

TEST_F(SessionTest, TableHandsOverSixtyOneFunctionsWithoutData) {
    ASSERT_EQ(ext().functionCount(), 61u);
    for (uint32_t i = 0; i < ext().functionCount(); ++i) {
        EXPECT_EQ(ext().functionTable()[i].functionData, nullptr) << i;
        EXPECT_NE(ext().functionTable()[i].function, nullptr) << i;
    }
    EXPECT_TRUE(ext().contextFinalizerSet());
    EXPECT_EQ(ext().extensionData(), nullptr);
}

class Finalizers : public SessionTest, public ::testing::WithParamInterface<bool> {};

// Both lines are written whatever the switch holds; the context finalizer's
// colon is GBK's full-width one, and neither finalizer touches the engine.
TEST_P(Finalizers, WriteTheirLinesAndReleaseNothing) {
    startEngine("me", GetParam());
    {
        StdoutCapture capture;
        ext().finalizeContext();
        EXPECT_EQ(capture.stop(), "\nMirelta:,MireltaContextFinalizer\xA3\xBArelease()");
    }
    {
        StdoutCapture capture;
        ext().finalizeExtension();
        EXPECT_EQ(capture.stop(), "\nMirelta:,MireltaExtFinalizer");
    }
    EXPECT_THAT(takeCalls(), IsEmpty());
    EXPECT_NE(alirtcstandin::engine(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(DiagnosticsOffAndOn, Finalizers, ::testing::Bool());

// Initialising prints nothing; a second context replaces the first as the
// one that later listeners raise their events on.
TEST_F(SessionTest, ASecondContextBecomesTheOneEventsGoTo) {
    StdoutCapture capture;
    Extension second(libraryPath("Mirelta"), "MireltaExtInitializer", "MireltaExtFinalizer");
    second.initialize();
    EXPECT_EQ(capture.stop(), "");
    ASSERT_NE(second.context(), ext().context());

    {
        StdoutCapture quiet;
        second.call("sharedInstance", {Str("me")});
        alirtcstandin::deliver([](AliRtcEventListener& l) { l.onBye(3); });
    }
    const auto events = takeEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].context, second.context());

    StdoutCapture quiet;
    call("destroy");
    second.finalizeExtension();
}

#ifndef NDEBUG
// Its state is written without a lock, as every native function comes on
// the runtime's thread: a debug build stops at one that comes on another.
TEST_F(SessionTest, ADebugBuildStopsANativeFunctionCalledOnASecondThread) {
    ::testing::FLAGS_gtest_death_test_style = "threadsafe";
    EXPECT_DEATH(
        {
            {
                StdoutCapture quiet;
                call("isInCall");
            }
            std::thread other([&] { call("isInCall"); });
            other.join();
        },
        "Mirelta: its process-wide state is written on the runtime's thread only: "
        "isInCall called on another thread");
}
#endif

}  // namespace
}  // namespace session
