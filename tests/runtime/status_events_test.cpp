// Status events: from any thread, copied at once, kept in order, only on
// contexts the runtime made.
#include "runtime_test.h"

#include <cstring>
#include <thread>

namespace runtimetest {
namespace {

using airstandin::StatusEvent;
using ::testing::ElementsAre;

TEST_F(RuntimeTest, EventsAreCopiedAndKeptInOrderFromAnyThread) {
    FREContext ctx = airstandin::newContext();
    std::string codeText = "Joined";
    // The last two bytes are not valid UTF-8; they must arrive unchanged.
    std::string levelText = "0||a\xA3\xBA";
    {
        // Writable copies, so that the texts can be overwritten once the dispatch has returned.
        std::vector<char> c(codeText.begin(), codeText.end()), l(levelText.begin(), levelText.end());
        // The dispatch is given no length, so the zero byte is what ends the text.
        c.push_back(0);
        l.push_back(0);
        // Outside any call: the dispatch is the one call that needs none.
        EXPECT_EQ(FREDispatchStatusEventAsync(ctx, u8(c.data()), u8(l.data())), FRE_OK);
        // Leaves the terminator in place. Had the runtime kept the pointer, the event would now
        // read "xxxxxx" instead of "Joined".
        std::memset(c.data(), 'x', c.size() - 1);  // the caller frees right after
        std::memset(l.data(), 'x', l.size() - 1);
    }
    std::thread engine([&] { EXPECT_EQ(FREDispatchStatusEventAsync(ctx, u8("video"), u8("")), FRE_OK); });
    // Joined before the events are read, which also fixes the order of the two.
    engine.join();
    EXPECT_THAT(airstandin::events(),
                ElementsAre(StatusEvent{ctx, "Joined", "0||a\xA3\xBA"}, StatusEvent{ctx, "video", ""}));
    // events() leaves the list as it is, takeEvents() empties it.
    EXPECT_EQ(airstandin::takeEvents().size(), 2u);
    EXPECT_TRUE(airstandin::events().empty());
}

TEST_F(RuntimeTest, EventsOnlyOnKnownContextsAndWithBothTexts) {
    // Without this, TearDown fails the test on any violation still listed.
    expectViolations_ = true;
    FREContext ctx = airstandin::newContext();
    FREContext gone = airstandin::newContext();
    // The handle was valid once, so this case differs from the forged one, which was never given
    // out.
    airstandin::forgetContext(gone);
    struct Case {
        const char* name;
        FREContext ctx;
        const uint8_t* code;
        const uint8_t* level;
        const char* what;
    };
    // The last two rows use the live context, so the missing text is the sole reason for the
    // refusal.
    const std::vector<Case> cases = {
        {"forgotten context", gone, u8("c"), u8("l"), "does not know"},
        {"forged context", reinterpret_cast<FREContext>(uintptr_t{0x40}), u8("c"), u8("l"), "does not know"},
        {"null context", nullptr, u8("c"), u8("l"), "does not know"},
        {"null code", ctx, nullptr, u8("l"), "null code"},
        {"null level", ctx, u8("c"), nullptr, "null level"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FREDispatchStatusEventAsync(c.ctx, c.code, c.level), FRE_INVALID_ARGUMENT);
        // Taken in every round, because OneViolation accepts a list of exactly one entry.
        EXPECT_THAT(takeViolations(), OneViolation("FREDispatchStatusEventAsync", c.what));
    }
    EXPECT_TRUE(airstandin::events().empty());
}

// The bridge's hook: accepted events go to the sink as they are raised,
// from any thread, and none into the list; refused ones go nowhere.
TEST_F(RuntimeTest, ASinkTakesAcceptedEventsInTheOrderRaised) {
    expectViolations_ = true;
    FREContext ctx = airstandin::newContext();
    std::vector<StatusEvent> sunk;
    // The sink refers to the local vector and must be removed before that goes out of scope. It
    // takes no lock, which works here because the dispatches of the two threads never overlap.
    airstandin::setEventSink([&](const StatusEvent& e) { sunk.push_back(e); });
    EXPECT_EQ(FREDispatchStatusEventAsync(ctx, u8("first"), u8("")), FRE_OK);
    std::thread engine([&] {
        for (const char* level : {"1", "2", "3"})
            EXPECT_EQ(FREDispatchStatusEventAsync(ctx, u8("tick"), u8(level)), FRE_OK);
    });
    engine.join();
    EXPECT_EQ(FREDispatchStatusEventAsync(nullptr, u8("refused"), u8("")), FRE_INVALID_ARGUMENT);
    // Drops the violation of the refused dispatch, which must not reach the sink either.
    takeViolations();
    // With no sink set, accepted events go to the list again, as "kept" shows below.
    airstandin::setEventSink(nullptr);
    EXPECT_EQ(FREDispatchStatusEventAsync(ctx, u8("kept"), u8("")), FRE_OK);
    EXPECT_THAT(sunk, ElementsAre(StatusEvent{ctx, "first", ""}, StatusEvent{ctx, "tick", "1"},
                                  StatusEvent{ctx, "tick", "2"}, StatusEvent{ctx, "tick", "3"}));
    EXPECT_THAT(airstandin::events(), ElementsAre(StatusEvent{ctx, "kept", ""}));
}

TEST_F(RuntimeTest, ResetForgetsEventsViolationsAndContexts) {
    FREContext ctx = airstandin::newContext();
    FREDispatchStatusEventAsync(ctx, u8("a"), u8("b"));
    FRESetArrayLength(nullptr, 1);  // outside a call: counted
    airstandin::reset();
    EXPECT_TRUE(airstandin::events().empty());
    EXPECT_TRUE(airstandin::violations().empty());
    // The handle from before the reset is now unknown, so the same dispatch is refused.
    EXPECT_EQ(FREDispatchStatusEventAsync(ctx, u8("a"), u8("b")), FRE_INVALID_ARGUMENT);
    // Exactly one: the violation counted before the reset is gone and the refused dispatch has
    // added its own.
    EXPECT_EQ(airstandin::violations().size(), 1u);
    // This test does not set expectViolations_, so the list must be empty before TearDown looks at
    // it.
    airstandin::clearViolations();
}

}  // namespace
}  // namespace runtimetest
